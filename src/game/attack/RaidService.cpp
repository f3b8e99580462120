/*
 * Opens the raid screen once its assets are loaded and works out what a raid pays. Amounts come
 * from the config row of the latest unlocked chapter; when that does not apply or gives 0, they
 * come from the current victim's own loot, passed through the coin reducer. Available and final
 * loot are worked out separately, and GetRaidResults compares them to fill the three cases. The
 * victim flags have to be set before the amounts are asked for, since they choose the source and
 * the multiplier.
 */
#include "game/attack/RaidService.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "core/Saturating.h"
#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/AttackConfigs.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/raid/AltRaidController.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "net/config/ConfigService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(RaidService);

namespace {

constexpr float LeastLargeVictimCoef = 0.001f;
constexpr int64_t LootStep = 5;
/// What a raid pays when nothing else says.
constexpr int64_t FallbackLoot = 100;
constexpr const char* BoardGameGroup = "board_game";

} // namespace

void RaidService::StartRaid(bool) {
    RunRaidStart();
}

Async<> RaidService::RunRaidStart() {
    _raidScreen->EarlyOpen();
    _animations->SetRaidLoading(true);
    co_await _preloads->LoadRaidAssets();
    _animations->SetRaidLoading(false);
    co_await Delay(0.1);
    if (_groups->InGroup(BoardGameGroup)) {
        // Read before the close, after which IsOpen could no longer tell whether the raid covered
        // the board.
        _coveredBoardScene = _boardScene->IsOpen();
        _orchestrator->Close<BoardSceneController>();
    }
    // The characters are there: the raid screen takes the place of the section.
    _orchestrator->Open<AltRaidController>();
}

bool RaidService::UseRaidConfigs() const {
    const auto stats = _library->Get<GameStats>();
    if (!stats)
        return false;
    const int spins = _config->GetRaidCoefSpins();
    return !_raidingNonConfigVictim && stats->TotalSpins >= spins;
}

// A coefficient that is missing or below 0.001 counts as unset, so a 0 in the config gives 1.5 and
// does not wipe out the loot.
float RaidService::GetLargeVictimMultiplier() const {
    const auto config = _library->Get<DynamicConfig>();
    return config && config->Get(DynamicConfigKeys::LargeVictimCoef) >= LeastLargeVictimCoef
               ? config->Get(DynamicConfigKeys::LargeVictimCoef)
               : LARGE_RAID_COEFF;
}

std::optional<AttackRaidValue> RaidService::CurrentConfig() const {
    if (!UseRaidConfigs())
        return std::nullopt;
    const std::optional<int> chapter = _chapters->GetLatestUnlockedChapterId();
    return chapter ? GetAttackRaidConfig(*_library, *chapter) : std::nullopt;
}

int64_t RaidService::RaidPartLoot(int64_t loot) const {
    const int64_t reduced = _coins->ReduceCoinAmount(loot);
    return reduced == 0 ? FallbackLoot : reduced;
}

// Both callers take a result of 0 as no loot and fall back to the victim's data.
int64_t RaidService::DrawLoot(float min, float max) {
    const auto drawn = Saturating::Truncate(_random->Range(min, max));
    return NumberExtensions::RoundToNearest(drawn, LootStep, true);
}

int64_t RaidService::GetRaidVictimAvailableLoot() {
    const RaidData& raid = _victims->GetRaidVictimData();
    if (const auto row = CurrentConfig()) {
        const bool large = _raidingLargeVictim || _victims->LargeVictim;
        int64_t loot = row->RaidMax;
        if (_groups->InGroup(BoardGameGroup)) {
            const std::string userId = raid.User ? raid.User->UserId() : "";
            // The draw is kept while the user and the large flag stay the same, so that repeated
            // calls show the same loot. A cached 0 is drawn again.
            if (large != _victimLoot.LargeVictim || userId != _victimLoot.UserId || _victimLoot.Loot == 0)
                _victimLoot = {DrawLoot(static_cast<float>(row->RaidMin), static_cast<float>(row->RaidMax)), userId,
                               large};
            loot = _victimLoot.Loot;
        }
        // The cache holds the loot before the multiplier, so a cached 1000 comes out as 1500 at
        // 1.5 on each call and does not grow.
        if (large)
            loot = Saturating::Truncate(static_cast<float>(loot) * GetLargeVictimMultiplier());
        if (loot != 0)
            return loot;
    }
    return RaidPartLoot(raid.AvailableLoot);
}

int64_t RaidService::GetFinalLoot() {
    if (const auto row = CurrentConfig()) {
        float min = static_cast<float>(row->RaidMin);
        float max = static_cast<float>(row->RaidMax);
        // The bounds are scaled before the draw, so the result is still rounded to the step: 1000
        // to 2000 becomes 1500 to 3000 at 1.5.
        if (_raidingLargeVictim) {
            min = static_cast<float>(Saturating::Truncate(min * GetLargeVictimMultiplier()));
            max = static_cast<float>(Saturating::Truncate(max * GetLargeVictimMultiplier()));
        }
        if (const int64_t loot = DrawLoot(min, max); loot != 0)
            return loot;
    }
    return RaidPartLoot(_victims->GetRaidVictimData().FinalLoot);
}

// The limits belong to the upper size: 40 is Medium and 80 is Big, as is anything over 100.
RewardSize RaidService::GetRewardSize(double percentage) {
    return percentage < 40 ? RewardSize::Small : percentage < 80 ? RewardSize::Medium : RewardSize::Big;
}

// With 1000 available and a bet of 3, the most is 3000. A final loot of 1500 is 50 percent, so
// Medium is won with exactly 1500, while Small draws up to 1200 and Big from 2400 to 3000.
std::vector<RaidSizeData> RaidService::GetRaidResults(int64_t finalLoot) {
    const int bet = _currencies->GetSpinBetValue(SpinnerType::Regular);
    const int64_t available = GetRaidVictimAvailableLoot();
    const int64_t most = Saturating::Multiply(available, bet);
    // Nothing available counts as a big win rather than a division by 0.
    const double percentage = most > 0 ? static_cast<double>(finalLoot) / static_cast<double>(most) * 100 : 100;
    const RewardSize won = GetRewardSize(percentage);
    std::vector<RaidSizeData> cases;
    for (const RewardSize size : {RewardSize::Small, RewardSize::Medium, RewardSize::Big})
        cases.push_back(size == won ? RaidSizeData{finalLoot, size, true}
                                    : RaidSizeData{GetRandomLootForRewardSize(size, most, bet), size, false});
    return cases;
}

int64_t RaidService::GetRandomLootForRewardSize(RewardSize size, int64_t maxLoot, int bet) {
    float share = _random->Value();
    switch (size) {
    case RewardSize::Big: share = _random->Range(0.8f, 1.0f); break;
    case RewardSize::Medium: share = _random->Range(0.4f, 0.8f); break;
    case RewardSize::Small: share = _random->Range(0.0f, 0.4f); break;
    default: Log::Error("Raid RewardSize Enum is broken");
    }
    const double amount = RoundHalfEven(static_cast<float>(maxLoot) * share);
    if (bet <= 0)
        return Saturating::Truncate(amount);
    // Rounds to whole bets: half of 1000 at a bet of 3 is 166.67 bets, so 167, which gives 501.
    const int64_t bets = RoundToLong(amount / bet);
    return Saturating::Multiply(bets, bet);
}
