#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/di/Service.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class AllScreenAnimationsController;
class AltRaidController;
class BoardSceneController;
class UiOrchestrator;
class AssetBundlePreloadService;
class ChapterService;
class ConfigManifestService;
class ConfigService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class Library;
class Random;
class VictimProvider;
struct AttackRaidValue;

NAMED_ENUM(RewardSize, Small = 0, Medium, Big);

/// What one of the raid's three cases holds.
struct RaidSizeData {
    int64_t Prize = 0;
    RewardSize Size = RewardSize::Small;
    /// The case of the loot that is paid.
    bool Won = false;

    bool operator==(const RaidSizeData&) const = default;
};

/// The way into a raid, and the rules of what it pays.
class RaidService : public Owner {
public:
    static constexpr float LARGE_RAID_COEFF = 1.5f;

    /// The loot drawn for the current victim in the board game's group.
    struct CachedVictimLoot {
        int64_t Loot = 0;
        std::string UserId;
        bool LargeVictim = false;
    };

    /// Shows the enemy loading cover until the raid's characters are loaded. `big` is not passed on.
    void StartRaid(bool big);
    void SetLargeVictim(bool large) { _raidingLargeVictim = large; }
    void SetNonConfigVictim(bool nonConfig) { _raidingNonConfigVictim = nonConfig; }
    bool IsRaidingLargeVictim() const { return _raidingLargeVictim; }

    /// What the victim's badge shows they have.
    int64_t GetRaidVictimAvailableLoot();
    /// What the raid pays for each unit of the bet.
    int64_t GetFinalLoot();
    /// The three cases, small to big; the one that matches `finalLoot` (the bet included) is won.
    std::vector<RaidSizeData> GetRaidResults(int64_t finalLoot);
    static RewardSize GetRewardSize(double percentage);
    /// A multiple of the bet in the size's share of `maxLoot`.
    int64_t GetRandomLootForRewardSize(RewardSize size, int64_t maxLoot, int bet);

    bool UseRaidConfigs() const;
    float GetLargeVictimMultiplier() const;
    /// Whether the raid took the place of the board's scene, which its end then opens again; asked once.
    bool TakeCoveredBoardScene() { return std::exchange(_coveredBoardScene, false); }

private:
    Async<> RunRaidStart();
    std::optional<AttackRaidValue> CurrentConfig() const;
    int64_t RaidPartLoot(int64_t loot) const;
    int64_t DrawLoot(float min, float max);

    Inject<AllScreenAnimationsController> _animations;
    Inject<AssetBundlePreloadService> _preloads;
    Inject<ChapterService> _chapters;
    Inject<ConfigService> _config;
    Inject<ConfigManifestService> _groups;
    Inject<CurrenciesEvents> _currencies;
    Inject<CurrencyAdjustmentService> _coins;
    Inject<Library> _library;
    Inject<Random> _random;
    Inject<VictimProvider> _victims;
    Inject<AltRaidController> _raidScreen;
    Inject<UiOrchestrator> _orchestrator;
    Inject<BoardSceneController> _boardScene;

    bool _raidingLargeVictim = false;
    bool _raidingNonConfigVictim = false;
    CachedVictimLoot _victimLoot;
    bool _coveredBoardScene = false;
};
