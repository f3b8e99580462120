/*
 * Creates, counts and pays the daily missions kept in the profile's DailyMissionsCache. A
 * completed load and each tick lead to TryCreateMissions, which replaces the set once it has
 * expired. Achievement updates pass through OnAchievementsUpdated to Count, which advances the
 * running missions of that type and fires DailyMissionCompletedSignal when one reaches its target.
 * Claim deposits the prize and starts the mission waiting on the same spot. The cache is fetched
 * anew on each call, and without it the methods return early.
 */
#include "game/engagement/missions/DailyMissionsService.h"

#include "competition/AchievementsUpdateSignal.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>

REGISTER_SERVICE(DailyMissionsService, IDailyMissionNews);
REGISTER_SERVICE(DailyMissionsSettings);

void DailyMissionsService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &DailyMissionsService::TryCreateMissions);
    // What the achievements count, whoever paid it in: some rewards go to them straight, without a signal.
    _signal->Subscribe<AchievementsUpdateSignal>(this, &DailyMissionsService::OnAchievementsUpdated);
}

std::shared_ptr<DailyMissionsCache> DailyMissionsService::Cache() const {
    return _library->Get<DailyMissionsCache>();
}

bool DailyMissionsService::TryCreateMissions() {
    const auto cache = Cache();
    if (!cache)
        return false;
    // A front mission with a zero prize skips the age check and goes straight to replacement. An
    // empty set is still held to its age, which has long run out while `Created` is 0.
    if (cache->InProgress.empty() || cache->InProgress.front()->PrizeAmount != 0) {
        if (DateTime::FromUnixTimestamp(std::max<int64_t>(cache->Created, 0)) + MissionTTL > ServerTime::Now())
            return false;
    }
    return CreateNewMissions();
}

DateTime DailyMissionsService::GetEndTime() const {
    const auto cache = Cache();
    // `Created` holds the start of the server's day, not the moment of creation, so a set made at
    // 15:00 ends nine hours later. Without a cache the result lies in 1970, which callers see as
    // long expired.
    return DateTime::FromUnixTimestamp(cache ? std::max<int64_t>(cache->Created, 0) : 0) + MissionTTL;
}

int DailyMissionsService::GetNotificationNum() const {
    const auto cache = Cache();
    if (!cache)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        cache->InProgress, [](const auto& mission) { return mission->Finished && !mission->Claimed; }));
}

std::shared_ptr<DailyMissionProgress> DailyMissionsService::GetDailyMissionProgressCache(AchievementType type,
                                                                                         bool unseen) const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    for (const auto& mission : cache->InProgress) {
        if (mission->MissionType == type && !mission->Claimed && (!unseen || !mission->NotificationSeen))
            return mission;
    }
    return nullptr;
}

bool DailyMissionsService::GetValidUnseenDailyMissionNotif(AchievementType& type) const {
    // Set on every path, so `type` tells something only when the result is true.
    type = AchievementType::Build;
    const auto cache = Cache();
    if (!cache)
        return false;
    for (const auto& mission : cache->InProgress) {
        if (!mission->Claimed && mission->Finished && !mission->NotificationSeen) {
            type = mission->MissionType;
            return true;
        }
    }
    return false;
}

bool DailyMissionsService::GetMissionData(std::vector<DailyMissionsData>& list) const {
    std::vector<DailyMissionsData> table;
    for (const auto& row : _library->GetAll<DailyMissionsData>())
        table.push_back(*row);
    const auto config = _library->Get<DynamicConfig>();
    // Without static missions in the config the table alone makes the set, and an empty table
    // means that no set can be made.
    if (!config || config->Get(DynamicConfigKeys::DailyMissionConfig).StaticMissions.empty()) {
        list = table;
        return !list.empty();
    }
    list = config->Get(DynamicConfigKeys::DailyMissionConfig).StaticMissions;
    for (const DailyMissionsData& row : table) {
        // The config wins on equal IDs: static missions 1 and 2 with table rows 2 and 3 give 1, 2,
        // 3. The order counts, since CreateNewMissions turns positions into spots.
        if (std::ranges::none_of(list, [&](const DailyMissionsData& taken) { return taken.ID == row.ID; }))
            list.push_back(row);
    }
    return true;
}

bool DailyMissionsService::CreateNewMissions() {
    const auto cache = Cache();
    std::vector<DailyMissionsData> definitions;
    if (!cache || !GetMissionData(definitions))
        return false;
    // What survives is a prize still owed: finished, unclaimed and worth at least 1. Unfinished
    // missions lose their progress here, including one that was waiting behind a carried mission.
    std::erase_if(cache->InProgress, [](const auto& mission) {
        return !mission->Finished || mission->Claimed || mission->PrizeAmount < 1;
    });
    const std::vector<std::shared_ptr<DailyMissionProgress>> carried = cache->InProgress;
    for (size_t spot = 0; spot < definitions.size(); ++spot) {
        const DailyMissionsData& definition = definitions[spot];
        // Looks only at the carried missions; a spot that one of them holds gets its new mission
        // unstarted, and Claim starts it later.
        const bool held =
            std::ranges::any_of(carried, [&](const auto& mission) { return mission->Spot == static_cast<int>(spot); });
        auto mission = std::make_shared<DailyMissionProgress>();
        mission->MissionType = definition.MissionType;
        mission->DifficultyType = definition.DifficultyType;
        mission->PrizeAmount = definition.PrizeAmount;
        mission->PrizeCurrency = definition.PrizeCurrency;
        mission->Target = definition.Target;
        mission->Spot = static_cast<int>(spot);
        mission->Started = !held;
        cache->InProgress.push_back(std::move(mission));
    }
    // Being stable, the sort leaves a carried mission ahead of the new one of its spot, which was
    // pushed after it.
    std::ranges::stable_sort(cache->InProgress, {}, [](const auto& mission) { return mission->Spot; });
    ++cache->NumCompleted;
    // The day, not the current time, so that sets change at the server's day boundary whenever the
    // player happens to arrive.
    cache->Created = ServerTime::Today().ToUnixTimestamp();
    return true;
}

void DailyMissionsService::OnAchievementsUpdated(const AchievementsUpdateSignal& signal) {
    const auto type = static_cast<AchievementType>(signal.Index);
    Count(type, signal.Amount);
    // A double attack is an attack too.
    if (type == AchievementType::DoubleAttacks)
        Count(AchievementType::Attacks, signal.Amount);
}

void DailyMissionsService::Count(AchievementType type, int64_t amount) {
    const auto cache = Cache();
    if (!cache)
        return;
    // A copy of the pointers, so the loop stays valid even if a handler of the signal fired below
    // changes the set.
    const auto missions = cache->InProgress;
    for (const auto& mission : missions) {
        if (mission->MissionType != type || !mission->Started || mission->Finished)
            continue;
        mission->Progress += amount;
        // The surplus is cut off: at 18 of 20, an amount of 5 leaves 20. `Finished` then keeps
        // later updates away, so the signal fires once for a mission.
        if (mission->Progress >= mission->Target) {
            mission->Progress = mission->Target;
            mission->Finished = true;
            _signal->Fire(DailyMissionCompletedSignal{static_cast<int>(type)});
        }
    }
}

// Does not look at `Finished` or `Claimed`; the caller must have checked both, as
// DailyMissionsController::OnClaimClicked does.
void DailyMissionsService::Claim(const std::shared_ptr<DailyMissionProgress>& mission) {
    const auto cache = Cache();
    if (!mission || !cache)
        return;
    PlayerCurrency reward{mission->PrizeCurrency, mission->PrizeAmount};
    switch (reward.Type) {
    case CurrencyType::Coins:
        reward = _adjustment->AdjustCoinAmountWithCoef(reward);
        _currenciesEvents->PlayClaimAnimation(reward, true);
        break;
    case CurrencyType::Energy:
    case CurrencyType::HardCurrency:
    case CurrencyType::TeamToken: _currenciesEvents->PlayClaimAnimation(reward, true); break;
    // Other currencies are deposited without a claim animation.
    default: break;
    }
    _currencies->TryDeposit(reward, CurrencyOperationContext::DailyMissionReward(mission->Spot));
    mission->Claimed = true;
    // This also marks the claimed mission itself as started, which changes nothing, because Count
    // passes over finished missions.
    for (const auto& other : cache->InProgress) {
        if (other->Spot == mission->Spot)
            other->Started = true;
    }
    // Reports the prize as defined, before the coin adjustment made for the deposit.
    _eventQueue->Enqueue(
        "daily_mission_claimed",
        Json::Object({{"Type", ToString(mission->MissionType)},
                      {"Difficulty", ToString(mission->DifficultyType)},
                      {"Progress", mission->Progress},
                      {"Reward", Format("{} {}", ToString(mission->PrizeCurrency), mission->PrizeAmount)}}));
}
