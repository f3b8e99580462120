#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/AssetManifests.h"
#include "assets/game/VillageUnitAsset.h"
#include "core/math/Hashing.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class JsonMapper;

/// The sources that may serve a unit's picture, as bits.
enum class VillageLoadingStrategy : int {
    None = 0,
    StaticLq = 1,
    StaticHq = 2,
    Dynamic = 4,
    EnemyVillage = StaticLq | StaticHq,
    OwnVillage = StaticLq | StaticHq | Dynamic,
};

inline bool Allows(VillageLoadingStrategy strategy, VillageLoadingStrategy form) {
    return (static_cast<int>(strategy) & static_cast<int>(form)) != 0;
}
std::string ToString(VillageLoadingStrategy strategy);

/// A unit's picture, and where it may come from.
struct VillageUnit {
    VillageUnitID ID;
    VillageLoadingStrategy Strategy = VillageLoadingStrategy::None;

    bool operator==(const VillageUnit&) const = default;
    int GetHashCode() const {
        return static_cast<int>(static_cast<unsigned>(ID.GetHashCode()) * 397u) ^ static_cast<int>(Strategy);
    }
    std::string ToString() const { return ::ToString(Strategy) + " " + ID.ToString(); }
};

template <>
struct std::hash<VillageUnit> : Hashing::ByHashCode {};

/// What a unit shows, from worst to best; a better one replaces a worse one.
enum class VillageUnitType : uint8_t { StaticLq = 0, StaticHq = 1, Dynamic = 2 };

struct VillageUnitStaticImage {
    VillageUnitAsset Asset;
    SpritePtr Sprite;
};

/// Where one animated unit lies in its village's bundle.
struct VillageAnimatedAssetAddress {
    VillageUnitID ID;
    std::string Path;
};

/// The animations of one village: its bundle, and the place of each unit's steps in it.
struct VillageUnitDynamicImage {
    std::unordered_map<VillageUnitID, VillageAnimatedAssetAddress> Paths;
    std::shared_ptr<std::vector<BundleAsset>> Contents;
    int VillageLevel = 0;

    /// That step, or the highest step of the same unit that the bundle has.
    bool Get(const VillageUnitID& id, VillageAnimatedAssetAddress& address) const;
};

struct VillageUnitResource {
    VillageUnitType Type = VillageUnitType::StaticLq;
    VillageUnitDynamicImage Dynamic;
    VillageUnitStaticImage Static;

    static VillageUnitResource GetAnimated(const VillageUnitDynamicImage& image);
    /// False for a picture of no known quality.
    static bool GetStatic(const VillageUnitStaticImage& image, VillageUnitResource& resource);
};

/// What the unit-picture cache hands out.
struct VillageUnitResourceEntry {
    VillageUnit UnitID;
    VillageUnitResource Asset;
};

struct VillageIcon {
    int Level = 0;
    SpritePtr Icon;
};

/// A row of the still unit pictures' manifest.
struct StaticVillageUnitImageManifest {
    int ID = 0;
    VillageUnitAsset Asset;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

/// A row of the unit animations' manifest: one bundle for each village.
struct VillageUnitAnimationManifest {
    int ID = 0;
    int Level = 0;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

/// The village icons of the map, one to a bundle of the "village_icons" manifest.
class VillageIconLoader final : public TralvoBaseLoader<VillageIcon, int> {
public:
    static inline Ref<VillageIconLoader> Instance;

    VillageIconLoader();

private:
    std::optional<ResourceBundleAddress> GetAddress(const int& level) override;
    std::optional<VillageIcon> FillFromResponse(const IAsyncResourceResponse& response, const int& level) override;
};

/// Still unit pictures. The game gives them no address yet, so none is ever loaded.
class StaticVillageUnitLoader final : public TralvoBaseLoader<VillageUnitStaticImage, VillageUnitAsset> {
public:
    static inline Ref<StaticVillageUnitLoader> Instance;

    StaticVillageUnitLoader();
    std::shared_ptr<StaticVillageUnitImageManifest> GetManifest(const VillageUnitAsset& asset) const;
    static int GetComparable(const StaticVillageUnitImageManifest& row) { return row.Asset.UnitID.Upgrade; }

private:
    std::optional<ResourceBundleAddress> GetAddress(const VillageUnitAsset&) override { return std::nullopt; }
    std::optional<VillageUnitStaticImage> FillFromResponse(const IAsyncResourceResponse& response,
                                                           const VillageUnitAsset& asset) override;
};

/// A village's unit animations, one bundle for each village. The game gives them no address yet.
class DynamicVillageUnitLoader final : public TralvoBaseLoader<VillageUnitDynamicImage, int> {
public:
    static inline Ref<DynamicVillageUnitLoader> Instance;

    DynamicVillageUnitLoader();
    /// Reads the bundle's upgrade texts, "upgradeData<step>", each naming the blueprints of units 0 to 4.
    static VillageUnitDynamicImage ReadBundle(const std::vector<BundleAsset>& assets, int level);

private:
    std::optional<ResourceBundleAddress> GetAddress(const int&) override { return std::nullopt; }
    std::optional<VillageUnitDynamicImage> FillFromResponse(const IAsyncResourceResponse& response,
                                                            const int& level) override;
};
