/*
 * Finds out which friend bonus is due, shows it, pays it and marks it as claimed.
 * ShowInvitesAcceptedBonus picks an OpenType from the friend count and the two claimed flags, and
 * the orchestrator brings it to Open; OnOpen turns it into a friend index, 0 or 1. Collect pays
 * for that index and, when both bonuses are due, moves on to the second in the same window before
 * it closes.
 */
#include "social/friends/invites/InvitesAcceptedBonusController.h"

#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/invites/InviteRecords.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(InvitesAcceptedBonusController);
REGISTER_WINDOW_KIND(InvitesAcceptedBonus, {.PopupRank = 74});
REGISTER_COMPONENT(InviteBonusView);
REGISTER_COMPONENT(InvitesAcceptedBonusWindow);

void InviteBonusView::Render() {
    _info->SetText(State.InfoText);
}

void InvitesAcceptedBonusWindow::SetState(const ViewData& state) {
    _bonus->SetState(state.BonusData);
    _rewards->SetState(state.RewardData);
}

void InvitesAcceptedBonusController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or different parameter where the
    // reference form would throw.
    const OpenType* type = std::any_cast<OpenType>(&parameters);
    _openType = type ? *type : OpenType::None;
    // The type has to be stored before this call, since OnOpen reads it.
    WiredController::Open(parameters);
}

bool InvitesAcceptedBonusController::ShowInvitesAcceptedBonus() {
    if (HasShown)
        return false;
    const auto reward = _library->Get<InviteFriendsRewardData>();
    if (!reward)
        return false;
    // The bot is a connection too, but earns no bonus here.
    const auto friends =
        std::ranges::count_if(FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()),
                              [](const auto& entry) { return entry->InviteType != UserInviteType::Bot; });
    // With nothing claimed, one friend gives FirstFriend and two or more give BothFriends. Three
    // friends with the first bonus claimed give SecondFriend, and with both claimed None, which
    // opens nothing.
    OpenType type = OpenType::None;
    if (friends == 1 && !reward->FirstBonusRewardClaimed)
        type = OpenType::FirstFriend;
    else if (friends >= 2 && !reward->FirstBonusRewardClaimed && !reward->SecondBonusRewardClaimed)
        type = OpenType::BothFriends;
    else if (friends >= 2 && !reward->SecondBonusRewardClaimed)
        type = OpenType::SecondFriend;
    if (type == OpenType::None)
        return false;
    _orchestrator->Open<InvitesAcceptedBonusController>(type);
    return true;
}

void InvitesAcceptedBonusController::OnWindowBound() {
    On(InviteBonusView::EventCollect, &InvitesAcceptedBonusController::Collect);
}

void InvitesAcceptedBonusController::OnOpen() {
    // Set when the window really opens, not when it is requested, so a request alone does not use
    // up the one showing.
    HasShown = true;
    // Drops a wait left from an earlier showing, which would otherwise make Collect ignore
    // presses.
    _showingNext = {};
    _hasCollected = false;
    _forFriend = _openType == OpenType::SecondFriend ? 1 : 0;
    _multi = _openType == OpenType::BothFriends;
    ShowBonus(_forFriend);
}

void InvitesAcceptedBonusController::OnClose() {
    // Further popups and the auto spin get their turn once this window is gone.
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

std::vector<PlayerCurrency> InvitesAcceptedBonusController::RewardsOf(int forFriend) const {
    return _invites->GetSuperInviteRewards(forFriend == 0, _invites->GetSettings(forFriend));
}

void InvitesAcceptedBonusController::ShowBonus(int forFriend) {
    // The state is a member that outlives one bonus, so the previous items must go first.
    _state.RewardData.clear();
    for (const PlayerCurrency& currency : RewardsOf(forFriend))
        _state.RewardData.push_back(InviteFriendsService::GetCurrencyRewardViewFull(currency));
    _state.BonusData = {Localize("PlayersAccepted"), false};
    SetState(_state);
}

Async<> InvitesAcceptedBonusController::ShowNext() {
    // Does nothing but wait; Collect uses the fact that it is running as its lock.
    co_await Delay(SecondsToSeeTheNext);
}

void InvitesAcceptedBonusController::Collect() {
    // The second press of a double click lands as the next bonus comes up, before the player has seen it.
    if (_showingNext.IsRunning())
        return;
    // Keeps a press during the closing of the window from paying again. Between two bonuses the
    // flag stays false, because the second still has to be paid.
    if (!_hasCollected) {
        const auto reward = _library->Get<InviteFriendsRewardData>();
        (_forFriend == 1 ? reward->SecondBonusRewardClaimed : reward->FirstBonusRewardClaimed) = true;
        // The context counts friends from 1, the telemetry below from 0.
        const auto context = CurrencyOperationContext::FriendInviteAcceptedReward(_forFriend + 1);
        for (const PlayerCurrency& currency : RewardsOf(_forFriend))
            _currency->TryDeposit(currency, context);
        _events->Enqueue("invite-super-claimed", std::to_string(_forFriend));
    }
    // For BothFriends the first press pays index 0, clears _multi and shows index 1. Presses in
    // the next 0.6 seconds are ignored; the one after pays index 1 and dismisses the window.
    if (_multi) {
        _multi = false;
        ShowBonus(++_forFriend);
        _showingNext = ShowNext();
        return;
    }
    _hasCollected = true;
    Dismiss();
}
