#pragma once

#include "assets/core/BaseCache.h"
#include "assets/game/BackgroundAsset.h"
#include "engine/base/Math.h"
#include "game/village/loading/VillageLoaders.h"

#include <string>
#include <vector>

/// One half of a village's background at one quality.
struct BackgroundResponse {
    BackgroundAsset Asset;
    SpritePtr Sprite;
};

/// Decorations that move over a background; a shape that no screen reads yet.
struct BackgroundAnimationItem {
    std::string BlueprintName;
    Vec2 Position;
    Vec2 Size;
};

struct BackgroundAnimationData {
    std::vector<BackgroundAnimationItem> Items;
};

/// The village backgrounds. The game has no bundle of them yet, so none is ever loaded.
class BackgroundLoader final : public TralvoBaseLoader<BackgroundResponse, BackgroundAsset> {
public:
    static inline Ref<BackgroundLoader> Instance;

    BackgroundLoader();

private:
    std::optional<ResourceBundleAddress> GetAddress(const BackgroundAsset&) override { return std::nullopt; }
    std::optional<BackgroundResponse> FillFromResponse(const IAsyncResourceResponse& response,
                                                       const BackgroundAsset& key) override;
};

/// The best picture of each unit so far: an animation, a sharp still or a rough one, as its strategy allows. Its
/// listeners get the first that comes and every better one after it.
class UnitedUnitLoader final : public BaseCache<VillageUnitResourceEntry, VillageUnit>,
                               public ISpriteListener<VillageUnitDynamicImage, int>,
                               public ISpriteListener<VillageUnitStaticImage, VillageUnitAsset> {
public:
    using Listener = ISpriteListener<VillageUnitResourceEntry, VillageUnit>;
    static inline Ref<UnitedUnitLoader> Instance;

    UnitedUnitLoader();

    void Load(const VillageUnit& unit, QueuePriority priority, Listener* listener);
    bool RequestAsync(const VillageUnit& unit, QueuePriority priority, Listener* listener) override;
    /// False for a unit that was never asked for. The last listener's going gives the picture back to its source.
    bool Unload(const VillageUnit& unit, Listener* listener);
    bool IsLoaded(const VillageUnit& unit, bool& success);
    bool IsLocalOrFetched(const VillageUnit& unit) override;
    bool CanBeLoaded(const VillageUnit& unit) override;

    void OnRetrieved(const VillageUnitDynamicImage& image, const int& village, CacheResult result) override;
    void OnRetrieved(const VillageUnitStaticImage& image, const VillageUnitAsset& asset, CacheResult result) override;

private:
    static VillageUnitAsset StillOf(const VillageUnit& unit, AssetQuality quality) { return {unit.ID, quality}; }
    std::optional<VillageUnitDynamicImage> LoadedDynamic(const VillageUnit& unit);
    std::optional<VillageUnitStaticImage> LoadedStatic(const VillageUnit& unit, AssetQuality quality);
    void SetResource(const VillageUnitResource& resource);
    void GiveBack(const VillageUnitResource& resource);
    static bool IsResourceOf(const VillageUnit& unit, const VillageUnitResource& resource);

    Inject<DynamicVillageUnitLoader> _dynamicLoader;
    Inject<StaticVillageUnitLoader> _staticLoader;
};

/// A village's background halves: the rough picture first, then the sharp one in its place.
class UnitedBackgroundLoader final : public BaseCache<BackgroundResponse, BackgroundID>,
                                     public ISpriteListener<BackgroundResponse, BackgroundAsset> {
public:
    using Listener = ISpriteListener<BackgroundResponse, BackgroundID>;
    static inline Ref<UnitedBackgroundLoader> Instance;

    UnitedBackgroundLoader();

    void Load(const BackgroundID& id, QueuePriority priority, Listener* listener);
    bool RequestAsync(const BackgroundID& id, QueuePriority priority, Listener* listener) override;
    void Unload(const BackgroundID& id, Listener* listener) { ReturnReference(id, listener); }
    bool IsLocalOrFetched(const BackgroundID& id) override;
    bool CanBeLoaded(const BackgroundID& id) override;
    void OnRetrieved(const BackgroundResponse& response, const BackgroundAsset& asset, CacheResult result) override;

protected:
    void DoUnload(const BackgroundID& id) override;

private:
    Inject<BackgroundLoader> _backgroundLoader;
};
