/*
 * Decides when the team popups may open, fills their view data and carries out what the player
 * answers. A controller gathers its data in Open or OnOpen, passes it to its window through
 * SetState, and takes presses back as events that end in Dismiss. The two TryShowTeamsHype methods
 * are gates: they test the player's progress and the time since the last showing, record the
 * showing and only then open their window. What follows a popup, such as a change of section or
 * the next spin, is started from OnClose, so it also happens when the popup is closed without a
 * choice.
 */
#include "social/teams/popups/TeamPopups.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/core/EventSettings.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamIntroPopupController);
REGISTER_WINDOW_KIND(TeamIntro, {.SubPopup = true});
REGISTER_SERVICE(TeamGiftClaimController);
REGISTER_WINDOW_KIND(TeamGiftClaim, {.PopupRank = 120});
REGISTER_SERVICE(TeamsBonusClaimController);
REGISTER_WINDOW_KIND(TeamsBonusClaim, {.SubPopup = true});
REGISTER_SERVICE(TeamInviteConfirmController);
// Unlike the other kinds here, this one turns off closing by a tap outside, so the question is
// left through one of its own events.
REGISTER_WINDOW_KIND(TeamInviteConfirm, {.SubPopup = true, .TapOutsideCloses = false});
REGISTER_SERVICE(TeamsHypeController);
REGISTER_WINDOW_KIND(TeamsHype, {.PopupRank = 99});
REGISTER_SERVICE(TeamsReminderController);
REGISTER_WINDOW_KIND(TeamsReminder, {.PopupRank = 100});
REGISTER_COMPONENT(TeamIntroPopupWindow);
REGISTER_COMPONENT(TeamGiftClaimWindow);
REGISTER_COMPONENT(TeamsBonusClaimWindow);
REGISTER_COMPONENT(TeamInviteConfirmWindow);
REGISTER_COMPONENT(TeamsHypeWindow);
REGISTER_COMPONENT(TeamsReminderWindow);

// The intro.

void TeamIntroPopupController::Open(const std::any& parameters) {
    // Looks for the owner among the cached members and opens the window only if there is one other
    // than the player. The view data is complete before the base Open runs, because OnOpen passes
    // it on as it stands.
    const auto cache = _library->Get<TeamCacheData>();
    const auto me = _library->Get<MeUserData>();
    const TeamMemberData* owner = nullptr;
    if (cache && cache->MyTeamData)
        for (const TeamMemberData& member : *cache->MyTeamData->Members)
            if (member.Role == TeamMemberRole::Owner) {
                owner = &member;
                break;
            }
    // Without an owner nobody can give the welcome, and an owner would be welcomed by himself.
    // Past this test the cache and the team are known to exist, since the owner was found through
    // them, so they are read below without a check.
    if (!owner || (me && owner->UserData->UserId() == me->UserId())) {
        Dismiss();
        return;
    }
    _lastLeader = owner->UserData;
    const std::string description = cache->MyTeamData->Description();
    // Trimming serves only the test for emptiness: a description of three spaces gives the
    // localized welcome, while " Hi " is shown with its spaces.
    _state.TeamDescription = Strings::Trim(description).empty() ? Localize("TeamIntroWelcome") : description;
    _state.PlayerName = owner->UserData->GetName();
    _state.UserFrameViewData = _userFrames->Of(owner->UserData);
    WiredController::Open(parameters);
}

void TeamIntroPopupController::OnClickOpenUserInfo() {
    // The leader remembered by Open is used here, not a new search, so the profile belongs to the
    // person shown in the popup even if the cache has changed since.
    if (_lastLeader)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{_lastLeader});
}

void TeamIntroPopupWindow::SetState(const ViewData& state) {
    if (state.UserFrameViewData)
        _frame->SetState(state.UserFrameViewData);
    _name->SetState({.Text = state.PlayerName});
    _description->SetState({.Text = state.TeamDescription});
    _info->SetState(state.PlayerInfoButtonData);
}

// The confirmation of a request to join.

void TeamInviteConfirmController::Open(const std::any& parameters) {
    // Forgets the team of an earlier opening first. If the parameter is neither of the accepted
    // forms, or is an empty pointer, nothing is left that SendPressed could send by mistake.
    _team.reset();
    if (const auto* team = std::any_cast<TeamsData>(&parameters))
        _team = *team;
    else if (const auto* shared = std::any_cast<std::shared_ptr<TeamsData>>(&parameters); shared && *shared)
        _team = **shared;
    WiredController::Open(parameters);
}

void TeamInviteConfirmController::SendPressed() {
    // Without a team no request goes out, but the popup still closes.
    if (_team)
        _teamsController->JoinTeam(*_team);
    Dismiss();
}

// The free gift.

void TeamGiftClaimController::Open(const std::any& parameters) {
    // ClosePopup leaves this flag set, so it is cleared for each opening; otherwise the second
    // showing would ignore its close button.
    _animating = false;
    WiredController::Open(parameters);
}

void TeamGiftClaimController::OnOpen() {
    _state.RewardData.clear();
    // Coins are frozen before the gift is claimed, and released by ClosePopup together with the
    // burst, or at the latest by OnClose.
    _currencyTweens->FreezeCoins(true);
    std::vector<PlayerCurrency> rewards;
    _teams->GetTeamGiftRewards(rewards);
    // The rows are built from the list before it goes to the claim, so they show what was on offer
    // whatever the claim does with the list.
    _state.RewardData = TeamEventService::CreateRewardViewDatas(rewards, true);
    _teams->ClaimTeamGift(rewards);
    _state.ShowAnimation = false;
    SetState(_state);
}

Async<> TeamGiftClaimController::ClosePopup() {
    // The exchange sets the flag and returns its old value in one step: the first press reads
    // false and goes on, a second one during the wait reads true and leaves. Without it, each
    // press would restart the burst and dismiss again.
    if (std::exchange(_animating, true))
        co_return;
    _state.ShowAnimation = true;
    SetState(_state);
    _currencyTweens->FreezeCoins(false);
    // Keeps the window up while the burst plays; the coins have been released before the wait, not
    // after it.
    co_await Delay(CloseDelay);
    Dismiss();
}

void TeamGiftClaimController::OnClose() {
    // Repeats the release for a close that did not pass through ClosePopup, which would otherwise
    // leave the coins frozen.
    _currencyTweens->FreezeCoins(false);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void TeamGiftClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
    // Whatever is left of an earlier burst is removed first, so that it starts from nothing. The
    // object is made active before Play, and stays inactive when no animation is wanted.
    _animation->Clear();
    _animation->Stop();
    _animation->Object().SetActive(state.ShowAnimation);
    if (state.ShowAnimation)
        _animation->Play();
}

// The join reward.

void TeamsBonusClaimController::OnOpen() {
    std::vector<PlayerCurrency> rewards;
    // With no reward to show the popup dismisses itself before any state is set.
    if (!_teams->GetTeamJoinReward(rewards)) {
        Dismiss();
        return;
    }
    TeamsBonusClaimViewData state;
    for (const PlayerCurrency& reward : rewards) {
        using enum CurrencyType;
        // Rewards of other types get no row and are skipped without notice.
        if (reward.Type == Coins || reward.Type == Energy || reward.Type == Rolls || reward.Type == TeamToken)
            state.RewardData.push_back(
                {.Type = reward.Type, .Amount = Localization::Instance().GetLocalizedText(reward, false)});
    }
    SetState(state);
}

void TeamsBonusClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
}

// The team-up hype.

bool TeamsHypeController::TryShowTeamsHype() {
    const auto stats = _library->Get<GameStats>();
    const auto cache = _library->Get<TeamCacheData>();
    const auto currencies = _library->Get<Currencies>();
    if (_buildingEvent->IsBuildingEventSession())
        return false;
    // The missing-data tests come first because the later ones read through these pointers. The
    // spin threshold is inclusive: 114 spins are refused, 115 pass.
    if (!stats || !cache || !currencies || stats->TotalSpins < TeamHypeSpinsNeeded || !_teams->IsTeamsUnlocked() ||
        cache->JoinTeamRewardRedeemed || _teams->HasTeam())
        return false;
    // A player with at least one regular purchase needs more tickets. With 120 tickets, a buyer is
    // refused at 130 while a non-buyer passes at 115.
    const int64_t tickets = stats->TotalRegularPurchases > 0 ? TeamHypeTicketsNeeded : TeamHypeTicketsNonBuyer;
    if (currencies->Tickets < tickets)
        return false;
    const auto entry = _history->GetOrCreate(PopupHistoryTarget::TeamJoinHype());
    const DateTime now = ServerTime::Now();
    // The comparison is strict, so a popup last seen exactly 24 hours ago is still held back.
    if (!(entry->Information.LastSeen + TimeSpan::FromHours(24) < now))
        return false;
    // The time is recorded only after all tests have passed, so a refused try does not use up the
    // day.
    entry->Information.LastSeen = now;
    _orchestrator->Open<TeamsHypeController>();
    return true;
}

void TeamsHypeController::OnOpen() {
    _teamUp = false;
    _mutex->Release();
    // Puts all reward slots back to disabled, so a reward shown at an earlier opening does not
    // stay visible when it is no longer paid.
    _state = {};
    std::vector<PlayerCurrency> rewards;
    _teams->GetTeamJoinReward(rewards);
    _state.SingleReward = rewards.size() == 1;
    using Icon = EventRewardImages::IconType;
    for (const PlayerCurrency& reward : rewards) {
        GenericRewardViewData* view = nullptr;
        Icon icon = Icon::Coin;
        switch (reward.Type) {
        case CurrencyType::Coins: view = &_state.CoinsReward; break;
        case CurrencyType::Energy: view = &_state.EnergyReward, icon = Icon::Energy; break;
        case CurrencyType::TeamToken: view = &_state.TeamTokenReward, icon = Icon::TeamToken; break;
        case CurrencyType::Rolls: view = &_state.RollsReward, icon = Icon::Rolls; break;
        // The continue belongs to the loop, not to the switch: a type without a slot moves on to
        // the next reward, so the view pointer is never null below.
        default: continue;
        }
        view->Disabled = false;
        // An icon without an entry gives an empty address, and the amount is shown all the same.
        view->Reward = _eventSettings->EventRewardImages.GetEntryPath(icon).value_or(SpriteSheetAddress());
        view->Amount = Localization::Instance().GetShortestLocalizedAmount(reward, false);
    }
    SetState(_state);
}

// Both ways out of the popup end here. After a press on the team button the player goes to the
// section and the out-of-spins flow is reset; after a plain close the flow is tried again. The
// slot machine may be absent, but the change of section does not depend on it.
void TeamsHypeController::OnClose() {
    ISlotMachine* slotMachine = _slotMachine.Get();
    if (_teamUp) {
        _orchestrator->GoToSection(3);
        if (slotMachine)
            slotMachine->ResetOutOfSpinFlow(false);
    } else if (slotMachine) {
        slotMachine->TryShowOutOfSpinsFlow(false);
    }
}

void TeamsHypeWindow::SetState(const ViewData& state) {
    _teamUp->SetState(state.TeamUpButtonData);
    _single->SetActive(state.SingleReward);
    _multi->SetActive(!state.SingleReward);
    // Only the layout that was made active gets its data; the views of the other keep their old
    // state while hidden.
    if (state.SingleReward) {
        _singleCoins->SetState(state.CoinsReward);
        _singleEnergy->SetState(state.EnergyReward);
    } else {
        _coins->SetState(state.CoinsReward);
        _energy->SetState(state.EnergyReward);
        _chips->SetState(state.TeamTokenReward);
        _rolls->SetState(state.RollsReward);
    }
}

// The reminder.

bool TeamsReminderController::TryShowTeamsHype() {
    const auto bingo = _library->Get<BingoEventCache>();
    const auto currencies = _library->Get<Currencies>();
    if (!bingo || !currencies || !_teams->IsTeamsUnlocked() || !_teams->HasTeam())
        return false;
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    constexpr int64_t Hour = 3600;
    // Times are in seconds here. Both gaps must have passed: three days, or 259200, since the last
    // call and six hours, or 21600, since the last reminder. A call two days ago refuses the
    // reminder, however old the last one is.
    if (now - bingo->LastCallTime < 3 * 24 * Hour || now - bingo->LastReminderTime < 6 * Hour)
        return false;
    // Stamped before the tests below, so a try that they turn down counts towards the six hours
    // too.
    bingo->LastReminderTime = now;
    const auto [entry, made] = _history->GetNewlyCreated(PopupHistoryTarget::TeamReminder());
    if (!made)
        return false;
    entry->Information.LastSeen = ServerTime::Now();
    if (currencies->TeamTokens <= 0)
        return false;
    _orchestrator->Open<TeamsReminderController>();
    return true;
}

void TeamsReminderController::OnClose() {
    // Going to the team replaces the usual continuation; only a plain close lets the machine look
    // for further popups and spin on.
    if (_goToTeam)
        _orchestrator->GoToSection(3);
    else
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}
