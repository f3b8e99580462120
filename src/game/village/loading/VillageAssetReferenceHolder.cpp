/*
 * Works out from the saved Upgrades which pictures the player's village needs, and shifts what is
 * held to match. VillageDoneSignal refreshes every set, while UnitUpgradedSignal refreshes the
 * units alone. Each Recalculate method builds a set of wanted keys and passes it to Move, which
 * calls the loader for the differences. The Previous sets remember between calls what is held, so
 * they must change only together with the loaders' references.
 */
#include "game/village/loading/VillageAssetReferenceHolder.h"

#include "assets/holders/IChapterAssets.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/records/CollectibleData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/di/SignalBus.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "shell/signals/VillageSignals.h"

REGISTER_SERVICE(VillageAssetReferenceHolder);

namespace {

/// Holds what is wanted and not held, and gives back what is held and no longer wanted.
template <class Key, class Hold, class Drop>
void Move(std::unordered_set<Key>& held, const std::unordered_set<Key>& wanted, Hold hold, Drop drop) {
    // Keys in both sets are left untouched, so what stays wanted isn't loaded again. With {1, 2,
    // 3} held and {2, 3, 4} wanted, 1 is dropped, 2 and 3 stay, and 4 is held.
    for (auto key = held.begin(); key != held.end();) {
        if (wanted.contains(*key)) {
            ++key;
            continue;
        }
        drop(*key);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        key = held.erase(key);
    }
    // A key enters the set only if hold returns true, so a refused key would be tried again next
    // time.
    for (const Key& key : wanted)
        if (!held.contains(key) && hold(key))
            held.insert(key);
}

} // namespace

// Subscribing loads nothing by itself: the sets stay empty until Setup or one of these signals.
void VillageAssetReferenceHolder::Initialize() {
    _signal->Subscribe<VillageDoneSignal>(this, &VillageAssetReferenceHolder::RecalculateAll);
    _signal->Subscribe<UnitUpgradedSignal>(this, [this](const UnitUpgradedSignal&) {
        if (const auto upgrades = _library->Get<Upgrades>())
            RecalculateUnits(*upgrades);
    });
}

void VillageAssetReferenceHolder::RecalculateAll() {
    if (const auto upgrades = _library->Get<Upgrades>())
        Setup(*upgrades);
}

// Turns a village level into the key of its pictures. A LevelCount of 0 keeps the level as it is
// and must be caught before the remainder, which would divide by zero; -1 puts every level on
// village 0. Otherwise levels wrap: with a count of 10, level 12 gives 2. A negative level keeps
// its sign, so -2 stays -2.
int VillageAssetReferenceHolder::VillageIndex(int level) const {
    const int count = _settings->LevelCount;
    if (count == 0)
        return level;
    if (count == -1)
        return 0;
    return level % count;
}

void VillageAssetReferenceHolder::Setup(const Upgrades& upgrades) {
    RecalculateUnits(upgrades);
    RecalculateShopIcons(upgrades);
    RecalculateVillageIcons(upgrades);
    RecalculateBackgrounds(upgrades);
    // With no chapter unlocked, 0 is used, which still admits collectibles whose UnlocksAt is 0 or
    // less.
    RecalculateMapIcons(_chapters->GetLatestUnlockedChapterId().value_or(0));
}

void VillageAssetReferenceHolder::RecalculateUnits(const Upgrades& upgrades) {
    std::unordered_set<VillageUnit> wanted;
    const int village = VillageIndex(upgrades.VillageLevel);
    // Level 0 means not built and needs no picture. Picture upgrades count from 0 and levels from
    // 1, so a unit at level 3 wants upgrade 2.
    for (int unit = 0; unit < static_cast<int>(upgrades.Units.size()); ++unit)
        if (const int level = upgrades.Units[unit].Level; level > 0)
            wanted.insert({{village, unit, level - 1}, VillageLoadingStrategy::OwnVillage});
    Move(
        PreviousUnits, wanted,
        [this](const VillageUnit& key) {
            _units->Load(key, QueuePriority::High, this);
            return true;
        },
        [this](const VillageUnit& key) { _units->Unload(key, this); });
}

void VillageAssetReferenceHolder::RecalculateShopIcons(const Upgrades& upgrades) {
    std::unordered_set<VillageUnitAsset> wanted;
    const int village = VillageIndex(upgrades.VillageLevel);
    // Wants the rough still of every upgrade, not just the current one: up to 5 x 5 = 25 keys,
    // less those that can't be loaded.
    for (int unit = 0; unit < 5; ++unit)
        for (int upgrade = 0; upgrade < 5; ++upgrade)
            if (const VillageUnitAsset key{{village, unit, upgrade}, AssetQuality::Low}; _statics->CanBeLoaded(key))
                wanted.insert(key);
    Move(
        PreviousShopIcons, wanted,
        [this](const VillageUnitAsset& key) {
            _statics->GetOrRequestAsync(key, QueuePriority::High, this);
            return true;
        },
        [this](const VillageUnitAsset& key) { _statics->ReturnReference(key, this); });
}

void VillageAssetReferenceHolder::RecalculateVillageIcons(const Upgrades& upgrades) {
    std::unordered_set<int> wanted;
    // Two villages on each side of the current one are wanted. Wrapping can make them coincide,
    // and the set folds them: at level 4 with a LevelCount of 3, levels 2 to 6 give just 2, 0 and
    // 1.
    for (int step = -2; step <= 2; ++step)
        if (const int key = VillageIndex(upgrades.VillageLevel + step); _icons->CanBeLoaded(key))
            wanted.insert(key);
    Move(
        PreviousVillageIcons, wanted,
        [this](int key) {
            _icons->GetOrRequestAsync(key, QueuePriority::High, this);
            return true;
        },
        [this](int key) { _icons->ReturnReference(key, this); });
}

void VillageAssetReferenceHolder::RecalculateBackgrounds(const Upgrades& upgrades) {
    const int village = VillageIndex(upgrades.VillageLevel);
    // Both halves are wanted without asking CanBeLoaded, unlike the icons.
    const std::unordered_set<BackgroundID> wanted{{village, BackgroundPosition::Bottom},
                                                  {village, BackgroundPosition::Top}};
    Move(
        PreviousBackgrounds, wanted,
        [this](const BackgroundID& key) {
            _backgrounds->Load(key, QueuePriority::High, this);
            return true;
        },
        [this](const BackgroundID& key) { _backgrounds->ReturnReference(key, this); });
}

void VillageAssetReferenceHolder::RecalculateMapIcons(int latestChapter) {
    std::unordered_set<int> wanted;
    int position = 0;
    for (const auto& row : _library->GetAll<CollectibleData>()) {
        if (row->UnlocksAt <= latestChapter && _puzzleIcons->CanBeLoaded(position))
            wanted.insert(position);
        // The key is the row's place in the whole table, so locked rows must be counted too. With
        // UnlocksAt values of 0, 5 and 2 and chapter 3 reached, positions 0 and 2 are wanted.
        ++position;
    }
    Move(
        PreviousPuzzleIcons, wanted,
        [this](int key) {
            _puzzleIcons->GetOrRequestAsync(key, QueuePriority::High, this);
            return true;
        },
        [this](int key) { _puzzleIcons->ReturnReference(key, this); });
}

bool VillageAssetReferenceHolder::GetNotLoaded(std::vector<std::string>& notLoaded) {
    const size_t before = notLoaded.size();
    for (const VillageUnit& unit : PreviousUnits)
        if (bool success = false; !_units->IsLoaded(unit, success))
            notLoaded.push_back(unit.ToString());
    for (const VillageUnitAsset& icon : PreviousShopIcons)
        if (!_statics->IsLoaded(icon))
            notLoaded.push_back(icon.ToString());
    for (const int icon : PreviousVillageIcons)
        if (!_icons->IsLoaded(icon))
            notLoaded.push_back(std::to_string(icon));
    // Compares with the size at the start, so names that the caller already had in the list don't
    // count.
    return notLoaded.size() > before;
}

bool VillageAssetReferenceHolder::IsLoaded() {
    std::vector<std::string> missing;
    return !GetNotLoaded(missing);
}
