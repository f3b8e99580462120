/*
 * Counts the player's milestones in a history kept in the local cache, and reports those that fall
 * due. Log hands the name to TryLog, which tries the single milestones first and the thresholds
 * after them, and which may change the history even when nothing is due. A due milestone goes to
 * Facebook if it names an event for it, then to the attribution service and the event queue.
 * Logins feed the retention milestones through CheckRetention.
 */
#include "net/attribution/SonderTelemetryService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/attribution/SonderService.h"
#include "net/telemetry/EventQueue.h"
#include "net/telemetry/Privacy.h"
#include "platform/attribution/IAttribution.h"
#include "platform/attribution/ISocialAppEvents.h"

#include <algorithm>

REGISTER_SERVICE(SonderTelemetryService);

namespace {

using MilestoneHistory = AppsFlyerTelemetryHistory;

// Counter points at a field of the history, so one loop can serve all of these events, each with
// its own count.
struct CountedMilestones {
    std::string_view Name;
    int64_t MilestoneHistory::* Counter;
    std::vector<int> Thresholds;
};

const CountedMilestones CountedEvents[] = {
    {"watch_rewarded", &MilestoneHistory::ViewRewarded, {5, 10, 15, 20, 30, 50}},
    {"tasks_completed",
     &MilestoneHistory::TasksCompleted,
     {15, 20, 25, 30, 40, 50, 70, 115, 170, 225, 280, 335, 400, 900}},
    {"teamchips", &MilestoneHistory::TeamChips, {10, 25, 100, 500, 1000, 2000, 3000, 5000}},
    {"building_event", &MilestoneHistory::BuildingEventBuildings, {1}}};
constexpr int FriendThresholds[] = {1, 2, 3};
// Keep these ascending: DueSpinThreshold returns the first match and relies on it being the
// lowest.
constexpr int SpinThresholds[] = {60, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000};

/// The lowest threshold that the spins stand on, or have passed since the last report.
std::optional<int> DueSpinThreshold(MilestoneHistory& history, int spins) {
    // The history moves only when a threshold is due. From a history of 90, 110 spins make 100 due
    // and store 110; at 120 spins 100 is passed over, because 110 is not below it.
    for (const int threshold : SpinThresholds) {
        if (threshold == spins || (threshold < spins && history.TotalSpins < threshold)) {
            history.TotalSpins = spins;
            return threshold;
        }
    }
    return std::nullopt;
}

/// The history holds the most friends that there ever were, so that regaining one repeats no report.
std::optional<int> DueFriendThreshold(MilestoneHistory& history, int friends) {
    // The stored maximum is raised before the thresholds are checked, whether or not one is due.
    // With 1 stored and 2 friends now, before is 1, 2 is stored and threshold 2 is due.
    const int64_t before = std::exchange(history.Friends, std::max<int64_t>(history.Friends, friends));
    for (const int threshold : FriendThresholds) {
        if (before < threshold && threshold <= friends)
            return threshold;
    }
    return std::nullopt;
}

// Spins and friends are judged by the totals in the stats, the other names by counting calls.
// Without stats those two fall through to the table, which has no row for them, so nothing is due.
std::optional<int> DueThreshold(std::string_view name, MilestoneHistory& history, const GameStats* stats) {
    if (stats && name == "totalspins")
        return DueSpinThreshold(history, stats->TotalSpins);
    if (stats && name == "have_friends")
        return DueFriendThreshold(history, stats->TotalFriends);
    for (const auto& [counted, counter, thresholds] : CountedEvents) {
        // The name is checked first, so only the matching counter goes up. It goes up before the
        // lookup: a count of 4 for "watch_rewarded" becomes 5 and is due, and the next call makes
        // it 6, which is not.
        if (counted == name && std::ranges::count(thresholds, ++(history.*counter)) > 0)
            return static_cast<int>(history.*counter);
    }
    return std::nullopt;
}

/// A day's retention counts at the second login of that day.
bool IsSingleMilestoneDue(std::string_view name, MilestoneHistory& history) {
    // Each && stops at a name that does not match, so a call touches only its own counter or flag.
    // The exchange returns the old flag while setting it, which makes only the first call due.
    return (name == "d1_retained" && ++history.D1Ret == 2) || (name == "d3_retained" && ++history.D3Ret == 2) ||
           (name == "d7_retained" && ++history.D7Ret == 2) ||
           (name == "facebook_login" && !std::exchange(history.FbConnect, true)) ||
           (name == "team_joined" && !std::exchange(history.TeamJoined, true));
}

} // namespace

void SonderTelemetryService::EarlyInitialize() {
    _signalBus->Subscribe<LoadCompletedSignal>(this, &SonderTelemetryService::RememberUser);
    _signalBus->Subscribe<LoggedInGameSignal>(this, &SonderTelemetryService::CheckRetention);
}

void SonderTelemetryService::Log(std::string_view eventName) {
    const auto cache = _data->Get<LocalCache>();
    // Without a history there is nothing to count in, so the occurrence is dropped.
    if (!cache || !cache->AppsFlyerTelemetryHistory)
        return;
    const auto milestone = TryLog(eventName, *cache->AppsFlyerTelemetryHistory);
    if (!milestone)
        return;
    if (!milestone->FacebookEvent.empty())
        LogSimpleFBCustomEvent(milestone->FacebookEvent);
    // This joined name is the one looked up in the token table: a fifth "watch_rewarded" becomes
    // "watch_rewarded_5", and "d1_retained" becomes "d1_retained_1".
    const std::string name = Format("{}{}", eventName, milestone->Suffix);
    _adjustService->Log(name);
    // The queue gets its entry even when the name has no token; the part after the last underscore
    // is then empty.
    _eventQueue->Enqueue("adjust-reporting", Format("{}_{}", name, _adjustService->TryGetToken(name).value_or("")));
}

std::optional<SonderTelemetryService::Milestone>
SonderTelemetryService::TryLog(std::string_view eventName, AppsFlyerTelemetryHistory& history) const {
    if (IsSingleMilestoneDue(eventName, history))
        return Milestone{eventName == "d1_retained" ? "_1" : "", std::string(eventName)};

    const auto stats = _data->Get<GameStats>();
    const auto threshold = DueThreshold(eventName, history, stats.get());
    if (!threshold)
        return std::nullopt;
    // The name check must come first, since stats may be null for the counted events, while a due
    // "totalspins" proves that they exist. At 110 spins a due 100 is late: the attribution service
    // is told, but Facebook is not.
    const bool late = eventName == "totalspins" && *threshold < stats->TotalSpins;
    return Milestone{Format("_{}", *threshold), late ? "" : Format("{}_{}", eventName, *threshold)};
}

void SonderTelemetryService::LogSimpleFBCustomEvent(std::string_view eventName) {
    if (const auto me = _data->Get<MeUserData>(); me && me->LoggedIn() && Privacy::AllowsAnalytics(*_data))
        _facebook->LogAppEvent(eventName);
}

void SonderTelemetryService::RememberUser() {
    if (const auto me = _data->Get<MeUserData>()) {
        LastUserId = me->UserId();
        me->AdjustId = _attribution->DeviceId();
    }
}

void SonderTelemetryService::CheckRetention() {
    const auto stats = _data->Get<GameStats>();
    // Missing stats give day 0, which matches none of the three. Each login on such a day counts
    // once, and the history decides which one is reported.
    if (const int day = stats ? stats->DayOfPlay() : 0; day == 1 || day == 3 || day == 7)
        Log(Format("d{}_retained", day));
}
