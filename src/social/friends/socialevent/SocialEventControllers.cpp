/*
 * Runs the two popups of the social event. The first counts friends made since the event's start
 * against the number asked, and shows either the invitation or the congratulation panel. Pressing
 * the congratulation sets EventCompleteTime, which starts the reward week, and hands over to the
 * second popup, which pays on closing and stamps EventDailyClaimTime. Both times are kept in the
 * library's SocialEventData, where the side badge reads them too.
 */
#include "social/friends/socialevent/SocialEventControllers.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/di/Service.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/invites/ThanksForInviteController.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/social/SocialService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SocialEventController);
REGISTER_WINDOW_KIND(SocialEvent, {.PopupRank = 47, .TapOutsideCloses = false});
REGISTER_SERVICE(SocialEventInfoController);
REGISTER_WINDOW_KIND(SocialEventInfo, {.PopupRank = 48, .TapOutsideCloses = false});

namespace {

constexpr int SocialEventType = 34;

} // namespace

// Both popups take their amounts from here, so they agree. A new list is built and the event's own
// rewards stay unscaled.
std::vector<PlayerCurrency> SocialEventRewards::Adjusted(const CurrencyAdjustmentService& adjustment,
                                                         const std::vector<PlayerCurrency>& rewards) {
    std::vector<PlayerCurrency> adjusted;
    for (const PlayerCurrency& reward : rewards)
        adjusted.push_back(adjustment.AdjustCoinsByCoef(reward, true, 0));
    return adjusted;
}

// Coins and energy are summed, chest names are joined by spaces, and rewards of other types are
// left out. One million coins and 3 energy at stage 1 give Type 34, Stage 1, Coins 1000000 and
// Energy 3, with no Chest entry.
Json SocialEventRewards::Report(const std::vector<PlayerCurrency>& rewards, int stage, int identifier) {
    int64_t coins = 0;
    int64_t energy = 0;
    std::string chests;
    for (const PlayerCurrency& reward : rewards) {
        if (reward.Type == CurrencyType::Coins)
            coins += reward.Count;
        else if (reward.Type == CurrencyType::Energy)
            energy += reward.Count;
        else if (reward.IsChest())
            chests += (chests.empty() ? "" : " ") + ToString(reward.Type);
    }
    Json report = Json::Object(
        {{"Type", SocialEventType}, {"Stage", stage}, {"Coins", coins}, {"Energy", energy}, {"ID", identifier}});
    if (!chests.empty())
        report.Set("Chest", chests);
    return report;
}

void SocialEventController::OnWindowBound() {
    // While the event runs, both invitations carry its reason, so the friends who accept count for it.
    On(InviteFriendsButtonView::EventInvite,
       [this] { _facebook->InviteFriends([this](bool sent) { OnInvited(sent); }); });
    On("LINK_INVITE", [this] { _share->InviteTroughFirebase(); });
    On("CLOSE", [this] { Dismiss(); });
    On(SocialEventCongratsView::EventPressed, &SocialEventController::CongratsPressed);
    _displayProgress = _eventService->GetEventProgress(TlEventType::SocialEvent);
}

void SocialEventController::OnOpen() {
    _eventService->CheckIfSeenPopup(TlEventType::SocialEvent);
    const auto event = _library->Get<SocialEventData>();
    if (!event)
        return;
    const int target = event->FriendCount;
    const int reached = _social->GetSocialEventNewFriendCount(event->EventStartTime);
    _state.FacebookInviteData = {false, _messenger->CanShow()};
    // With a target of 3, two friends keep the invitation panel on and the congratulation off, and
    // the third friend swaps them. A target of 0 with no friends yet does not count as complete.
    const bool complete = reached >= target && reached > 0;
    _state.EventData.Disabled = complete;
    _state.CongratsData.Disabled = reached == 0 || reached < target;
    // A count below the stored progress, say 1 against 3, restarts the display from 0, so it does
    // not begin above the friends reached.
    if (reached < _displayProgress)
        _displayProgress = 0;
    // The state is a member, so another opening of the same controller would otherwise append the
    // rewards a second time.
    _state.ProgressBarView.Rewards.clear();
    for (const PlayerCurrency& reward : SocialEventRewards::Adjusted(*_adjustment, event->Rewards))
        _state.ProgressBarView.Rewards.push_back(
            {false, reward.Type, Localization::Instance().GetShortestLocalizedAmount(reward), reward.Count});
    _state.ProgressBarView.RewardCount = static_cast<int>(_state.ProgressBarView.Rewards.size());
    _state.EventData.Subtitle = Localize("SocialEventSubtitle", target, NumDays);
    _state.EventData.TimeEnd = _eventService->GetEventEnd(TlEventType::SocialEvent);
    _state.ProgressBarView.ProgressView = {_displayProgress, reached, target, false};
    _state.CongratsData.SubTitle = Localize("SocialEventCompletedTitle", target);
    _state.CongratsData.SubSubTitle = Localize("SocialEventCompletedSubtitle", NumDays);
    SetState(_state);
}

// One sent invitation counts as 1, however many friends it went to. Missing stats skip the total
// but not the achievement.
void SocialEventController::OnInvited(bool sent) {
    if (!sent)
        return;
    _orchestrator->OpenAndClose<ThanksForInviteController, SocialEventController>();
    if (const auto stats = _library->Get<GameStats>())
        ++stats->TotalInvites;
    _signal->Fire(IncrementAchievementSignal{AchievementType::Invite, 1});
}

// After CongratsPressed the complete time lies ahead, so nothing resumes here; the daily reward
// popup makes this call when it closes.
void SocialEventController::OnClose() {
    const auto event = _library->Get<SocialEventData>();
    if (event && event->EventCompleteTime <= ServerTime::Now())
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void SocialEventController::CongratsPressed() {
    const auto event = _library->Get<SocialEventData>();
    if (!event)
        return;
    // Set before the windows are swapped, because OnClose reads it. The time is cut to midnight: a
    // press on the 10th at 15:00 gives the 17th at 00:00.
    event->EventCompleteTime = ServerTime::Now().AddDays(NumDays).Date();
    std::vector<PlayerCurrency> shown;
    for (const EventPanelCustomRewardViewData& reward : _state.ProgressBarView.Rewards)
        shown.emplace_back(reward.Type, reward.Count);
    _events->Enqueue("EventBonus", SocialEventRewards::Report(shown, 1, event->Identifier));
    _orchestrator->OpenAndClose<SocialEventInfoController, SocialEventController>();
}

void SocialEventInfoController::OnOpen() {
    _state.ItemData.clear();
    if (const auto event = _library->Get<SocialEventData>())
        for (const PlayerCurrency& reward : SocialEventRewards::Adjusted(*_adjustment, event->Rewards))
            _state.ItemData.push_back({reward, false});
    _state.BonusTimeData.clear();
    SetState(_state);
}

// Pays the items that OnOpen stored instead of adjusting again, so the deposit matches what was
// shown. If no event was found at opening, the list is empty and nothing is deposited.
void SocialEventInfoController::Collect() {
    const auto event = _library->Get<SocialEventData>();
    std::vector<PlayerCurrency> paid;
    for (const SocialEventItemViewData& item : _state.ItemData) {
        _currency->TryDeposit(item.Currency, CurrencyOperationContext::SocialEventDailyReward());
        paid.push_back(item.Currency);
    }
    if (event) {
        const int stage = static_cast<int>((ServerTime::Now() - event->EventCompleteTime).TotalDays()) + 1;
        _events->Enqueue("social-event-bonus", SocialEventRewards::Report(paid, stage, event->Identifier));
        // The side badge compares this date with today's to know that the day's reward has been
        // taken.
        event->EventDailyClaimTime = ServerTime::Now();
    }
    int64_t energy = 0;
    for (const PlayerCurrency& reward : paid)
        energy += reward.Type == CurrencyType::Energy ? reward.Count : 0;
    if (energy > 0)
        _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Energy(energy), false);
    Dismiss();
}

void SocialEventInfoController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
