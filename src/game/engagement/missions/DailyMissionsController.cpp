/*
 * Fills the daily missions window from the saved set and answers its claim and close events.
 * Opening the window, or passing the set's end in OnUpdate, asks the service for a new set,
 * rebuilds the entries and renews the countdown; a claim changes one entry in place. The entries
 * live in `_state` as shared pointers, and each keeps the cached mission it shows, so a click
 * leads straight back to the saved record.
 */
#include "game/engagement/missions/DailyMissionsController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/async/Time.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "game/engagement/missions/DailyMissionsService.h"
#include "net/Countdown.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(DailyMissionsController);
REGISTER_WINDOW_KIND(DailyMissions, {.PopupRank = 114});

void DailyMissionsController::OnWindowBound() {
    AutomateThroughWindow();
    On("CLOSE", &DailyMissionsController::ClosePopup);
    On<std::shared_ptr<DailyMissionEntryViewData>>(
        DailyMissionEntry::EventClaim,
        [this](const std::shared_ptr<DailyMissionEntryViewData>& entry) { OnClaimClicked(entry); });
}

void DailyMissionsController::ClosePopup() {
    _ui->CloseController(this);
}

void DailyMissionsController::TryCreateAndRedraw() {
    _missions->TryCreateMissions();
    const auto cache = _library->Get<DailyMissionsCache>();
    if (!cache)
        return;
    // Read after TryCreateMissions, because a new set moves the end time.
    _endTime = _missions->GetEndTime();
    _state.DailyMissionEntries.clear();
    int highest = -1;
    for (const auto& mission : cache->InProgress)
        highest = std::max(highest, mission->Spot);
    // A spot gets one entry at most, though it can hold two missions: a finished one carried over
    // and the new one waiting behind it. With an empty set `highest` stays -1 and the loop does
    // not run.
    for (int spot = 0; spot <= highest; ++spot) {
        const auto of = [&](auto matches) -> std::shared_ptr<DailyMissionProgress> {
            for (const auto& mission : cache->InProgress)
                if (mission->Spot == spot && matches(*mission))
                    return mission;
            return nullptr;
        };
        // The order of the three searches decides what the player sees: a prize to claim, then the
        // running mission, then a claimed one. If the carried mission is claimed and its successor
        // stands at 2 of 5, the second search finds the successor.
        auto shown = of([](const DailyMissionProgress& m) { return m.Finished && !m.Claimed; });
        if (!shown)
            shown = of([](const DailyMissionProgress& m) { return m.Started && !m.Finished; });
        if (!shown)
            shown = of([](const DailyMissionProgress& m) { return m.Claimed; });
        if (shown)
            AddOrRefreshEntry(shown, -1);
    }
    for (const auto& mission : cache->InProgress)
        mission->Seen = true;
    const auto share = [](const DailyMissionEntryViewData& entry) {
        return entry.Target > 0 ? static_cast<double>(entry.Progress) / static_cast<double>(entry.Target) : 0.0;
    };
    // Claimed entries sink to the end; the others go by the share of the target reached, so 3 of 4
    // comes before 5 of 10. The sort is stable, which keeps equal shares in spot order.
    std::ranges::stable_sort(_state.DailyMissionEntries, [&](const auto& a, const auto& b) {
        if (a->Claimed != b->Claimed)
            return !a->Claimed;
        return share(*a) > share(*b);
    });
    // Without this reset UpdateTimer would skip the text if the seconds left equal those last
    // written.
    _totalSeconds = -1;
    UpdateTimer();
    SetState(_state);
}

void DailyMissionsController::AddOrRefreshEntry(const std::shared_ptr<DailyMissionProgress>& mission, int spot) {
    // For coins this is the same adjustment that the service's Claim makes, so the entry shows
    // what will be paid.
    const PlayerCurrency reward =
        _adjustment->AdjustCoinAmountWithCoef(PlayerCurrency(mission->PrizeCurrency, mission->PrizeAmount));
    std::shared_ptr<DailyMissionEntryViewData> entry;
    if (spot == -1) {
        entry = std::make_shared<DailyMissionEntryViewData>();
        _state.DailyMissionEntries.push_back(entry);
    } else {
        const auto found = std::ranges::find_if(
            _state.DailyMissionEntries, [&](const auto& e) { return e->CacheEntry && e->CacheEntry->Spot == spot; });
        if (found == _state.DailyMissionEntries.end())
            return;
        entry = *found;
    }
    entry->Rewards = {{NumberExtensions::PrettyString(reward.Count, 1000), reward.Type}};
    entry->Rewards.front().Disabled = reward.Count < 1;
    entry->CacheEntry = mission;
    entry->Progress = mission->Progress;
    entry->Target = mission->Target;
    entry->Claimed = mission->Claimed;
    const std::string type = ToString(mission->MissionType);
    entry->Title = Localize("Achievements" + type);
    entry->SubTitle = Localize("AchievementsSub" + type, NumberExtensions::PrettyString(mission->Target, 1000));
    entry->DifficultyText = Localize("DailyMissionDifficulty" + ToString(mission->DifficultyType));
    entry->Dirtied.Invoke();
}

void DailyMissionsController::OnClaimClicked(const std::shared_ptr<DailyMissionEntryViewData>& entry) {
    // Checks the cached mission, not the numbers copied into the entry; a second click on a
    // claimed mission ends here instead of paying again.
    if (!entry || !entry->CacheEntry || entry->CacheEntry->Claimed || !entry->CacheEntry->Finished)
        return;
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    const auto claimed = entry->CacheEntry;
    // Must come before the search below, because Claim is what starts the mission waiting on this
    // spot. If none is running, `next` stays the claimed mission and the entry shows it as done.
    _missions->Claim(claimed);
    const auto cache = _library->Get<DailyMissionsCache>();
    std::shared_ptr<DailyMissionProgress> next = claimed;
    if (cache) {
        for (const auto& mission : cache->InProgress) {
            if (mission->Spot == claimed->Spot && mission->Started && !mission->Finished) {
                next = mission;
                break;
            }
        }
    }
    AddOrRefreshEntry(next, claimed->Spot);
    SetState(_state);
}

void DailyMissionsController::OnUpdate() {
    // The redraw matters even if the service's own tick has already made the new set: it brings
    // the new entries and the new `_endTime` here.
    if (ServerTime::Now() > _endTime)
        TryCreateAndRedraw();
    // The countdown is looked at every fifth frame; it turns once a second.
    if (Time::FrameCount() % 5 == 0)
        UpdateTimer();
}

void DailyMissionsController::UpdateTimer() {
    const int64_t seconds = Countdown::Left(_endTime).Ticks() / TimeSpan::TicksPerSecond;
    if (seconds == _totalSeconds)
        return;
    _totalSeconds = seconds;
    _state.TimerData->Text = Localize("EndsIn", DateTimeExtensions::ToPrettySimpleTime(TimeSpan::FromSeconds(seconds)));
    _state.TimerData->Disabled = false;
    _state.TimerData->Dirtied.Invoke();
}
