/*
 * Offers the bonus for the first or second friend and lets the player invite by Facebook or by
 * code. OnWindowBound ties the buttons to the shared invite base, OnOpen rebuilds the state from
 * the current friend count, and a sent Facebook invitation replaces the window with the thanks
 * popup.
 */
#include "social/friends/invites/SuperInviteFriendsController.h"

#include "engine/base/Log.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/invites/InviteRecords.h"
#include "ui/windows/WindowKinds.h"

class ThanksForInviteController;

REGISTER_SERVICE(SuperInviteFriendsController);
REGISTER_WINDOW_KIND(InviteFriendsBonus, {.PopupRank = 22, .BackCloses = false, .Dimmed = false});

void SuperInviteFriendsController::OnWindowBound() {
    On("CLOSE", [this] { CloseAsAsked(); });
    On(InviteFriendsButtonView::EventInvite, [this] { StartFacebookInvite(); });
    BindCodeEvents();
    AutomateThroughWindow();
}

void SuperInviteFriendsController::OnOpen() {
    FillCode(&_state.UserIdText);
    _state.FacebookInviteData = {false, MessengerActive()};
    // The state is kept between openings, so old items would otherwise pile up.
    _state.RewardData.clear();
    // No friends select the first bonus with settings 0, one friend the second with settings 1.
    const int friends = _invites->GetSuperInviteFriendCount();
    for (const PlayerCurrency& currency :
         _invites->GetSuperInviteRewards(friends == 0, _invites->GetSettings(friends))) {
        TournamentRewardItemViewData& item = _state.RewardData.emplace_back();
        EventRewardImages::IconType icon{};
        // Only the result counts here: a currency without an icon disables its item. The picture
        // itself comes from RewardIconData.
        item.Disabled = !InviteFriendsService::GetIconType(currency.Type, icon);
        item.Icon = RewardIconData(currency.Type);
        item.Value = Localization::Instance().GetShortestLocalizedAmount(currency);
    }
    SetState(_state);
}

void SuperInviteFriendsController::OnFacebookInviteSent() {
    Log::Info("on invite send...");
    Dismiss();
    _orchestrator->Open<ThanksForInviteController>();
}
