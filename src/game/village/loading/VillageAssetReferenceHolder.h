/*
 * Declares a service that holds pictures by being their listener. Its callbacks are empty because
 * it keeps references and draws nothing itself. Setup refreshes everything, and the Recalculate
 * methods each refresh one kind.
 */
#pragma once

#include "assets/holders/IVillageAssets.h"
#include "engine/di/Inject.h"
#include "engine/di/Service.h"
#include "game/village/loading/UnitedLoaders.h"

#include <unordered_set>

class IChapterAssets;
class Library;
class PuzzleIconLoader;
class SignalBus;
struct GameSettingsSettings;
struct PuzzleIcon;
struct Upgrades;

/// Keeps the pictures of the player's current village held: its units, the upgrade window's pictures, the map's
/// nearby villages, the backgrounds and the album's map icons. It moves them along as the village changes.
class VillageAssetReferenceHolder final : public Owner,
                                          public IInitializable,
                                          public IVillageAssets,
                                          public ISpriteListener<VillageUnitResourceEntry, VillageUnit>,
                                          public ISpriteListener<VillageUnitStaticImage, VillageUnitAsset>,
                                          public ISpriteListener<VillageUnitDynamicImage, int>,
                                          public ISpriteListener<VillageIcon, int>,
                                          public ISpriteListener<BackgroundResponse, BackgroundID>,
                                          public ISpriteListener<PuzzleIcon, int> {
public:
    using ServiceInterfaces = Interfaces<IInitializable, IVillageAssets>;

    void Initialize() override;
    // May be called repeatedly: keys that are still wanted stay held and aren't requested anew.
    void Setup(const Upgrades& upgrades);
    // Asks GetNotLoaded, which looks at units, shop icons and village icons. Backgrounds and map
    // icons don't hold it back.
    bool IsLoaded();
    bool GetNotLoaded(std::vector<std::string>& notLoaded) override;

    // Each of these touches only its own Previous set, so one kind can be refreshed without the
    // others.
    void RecalculateUnits(const Upgrades& upgrades);
    void RecalculateShopIcons(const Upgrades& upgrades);
    void RecalculateVillageIcons(const Upgrades& upgrades);
    void RecalculateBackgrounds(const Upgrades& upgrades);
    void RecalculateMapIcons(int latestChapter);

    // These sets record what this object has asked its loaders to hold. A key erased here by hand
    // would never be given back, and one added by hand would never be requested.
    std::unordered_set<VillageUnit> PreviousUnits;
    std::unordered_set<VillageUnitAsset> PreviousShopIcons;
    std::unordered_set<int> PreviousVillageIcons;
    std::unordered_set<BackgroundID> PreviousBackgrounds;
    std::unordered_set<int> PreviousPuzzleIcons;

    // Nothing needs doing on arrival, whether it succeeded or not: the key is already in its
    // Previous set from the moment of the request.
    void OnRetrieved(const VillageUnitResourceEntry&, const VillageUnit&, CacheResult) override {}
    void OnRetrieved(const VillageUnitStaticImage&, const VillageUnitAsset&, CacheResult) override {}
    void OnRetrieved(const VillageUnitDynamicImage&, const int&, CacheResult) override {}
    void OnRetrieved(const VillageIcon&, const int&, CacheResult) override {}
    void OnRetrieved(const BackgroundResponse&, const BackgroundID&, CacheResult) override {}
    void OnRetrieved(const PuzzleIcon&, const int&, CacheResult) override {}

private:
    // Picture keys go through this, because the saved level may run past the number of villages
    // that LevelCount gives.
    int VillageIndex(int level) const;
    void RecalculateAll();

    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<GameSettingsSettings> _settings;
    Inject<UnitedUnitLoader> _units;
    Inject<StaticVillageUnitLoader> _statics;
    Inject<VillageIconLoader> _icons;
    Inject<UnitedBackgroundLoader> _backgrounds;
    Inject<PuzzleIconLoader> _puzzleIcons;
    Inject<IChapterAssets> _chapters;
};
