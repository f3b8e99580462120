/*
 * Shows either the friend requests that wait for an answer or the new friends whose rewards can be
 * collected; the flag passed to Open chooses which. ShowSocial decides whether the window should
 * appear at all, and Build words it for the number of users and the rewards left. Accepting
 * requests is asynchronous: AcceptAll blocks touches, OnUserDataUpdated takes the answer, and a
 * bot's reward waits further until the friend list has been refreshed. Rewards are tied to the
 * saved friend connections, whose Consumed flag keeps each from being paid twice.
 */
#include "social/friends/info/SocialInfoController.h"

#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardData.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "social/friends/window/MyFriendsController.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(SocialInfoController);
REGISTER_WINDOW_KIND(SocialInfo, {.PopupRank = 73});
REGISTER_COMPONENT(SocialInfoView);
REGISTER_COMPONENT(SocialInfoFrameGroup);
REGISTER_COMPONENT(SocialInfoWindow);

void SocialInfoView::Render() {
    // Names come from players, so tags are turned off before the text is set.
    _names->SetTagsEnabled(false);
    _names->SetText(State.Names);
    _manageText->SetText(State.ManageButtonName);
    _acceptText->SetText(State.AcceptButtonName);
    _incentive->SetText(State.Incentive);
    _incentive->Object().SetActive(!State.Incentive.empty());
    _manage->SetActive(!State.DisableManage);
    _decline->SetActive(!State.DisableDecline);
}

void SocialInfoWindow::SetState(const ViewData& state) {
    _info->SetState(state.SocialInfoData);
    _frames->SetState(state.SocialInfoUserData);
    _more->SetState(state.MorePeopleData);
}

void SocialInfoController::Open(const std::any& parameters) {
    const bool* invites = std::any_cast<bool>(&parameters);
    // Any parameter that isn't a bool counts as false, which opens the window for new friends.
    _hasInvites = invites && *invites;
    WiredController::Open(parameters);
}

// Returns true when it has opened the window, so a caller can hold back other popups. The bot
// comes first, then requests, then new friends, and the last two open at most once each until
// Reset.
bool SocialInfoController::ShowSocial() {
    if (ShowBot())
        return true;
    if (!_hasShownInvite && _social->ShouldShowFriendList()) {
        _hasShownInvite = true;
        _orchestrator->Open<SocialInfoController>(true);
        return true;
    }
    if (!_hasShownClaim && _social->HasNewFriends()) {
        _hasShownClaim = true;
        _orchestrator->Open<SocialInfoController>(false);
        return true;
    }
    return false;
}

bool SocialInfoController::ShowBot() {
    if (!_social->ShouldShowBotInvite())
        return false;
    // The bot's invite counts as the showing of requests too, so the next ShowSocial call doesn't
    // open them again.
    _hasShownInvite = true;
    _orchestrator->Open<SocialInfoController>(true);
    _social->UpdateBotInviteSettingStatus();
    return true;
}

void SocialInfoController::Reset() {
    _hasShownInvite = _hasShownClaim = false;
}

void SocialInfoController::OnWindowBound() {
    On("MANAGE", &SocialInfoController::Manage);
    On("ACCEPT_ALL", &SocialInfoController::AcceptAll);
    On("DECLINE", &SocialInfoController::Decline);
    On("CLOSE", &SocialInfoController::CloseWindow);
}

UserList SocialInfoController::Users() const {
    UserList users = _hasInvites ? _social->ReceivedSemiFilteredRequests() : _social->NewFriends();
    // Users without an FbId move to the front, with the order inside both groups kept: A and C
    // with an id, B and D without, listed A, B, C, D, become B, D, A, C. This matters because
    // Build shows only the first MostFrames users.
    std::ranges::stable_partition(users, [](const auto& user) { return user->FbId.empty(); });
    return users;
}

void SocialInfoController::OnOpen() {
    _checkPopups = true;
    // Drops a wait left from an earlier opening; PayAfterBotJoined then finds the flag false and
    // pays nothing.
    _waitingForBot = false;
    const UserList users = Users();
    if (users.empty()) {
        Dismiss();
        return;
    }
    Build(users);
    SetState(_state);
}

// Counts the connections already consumed, paid or not; Build compares this with the number of
// reward rows to see whether any reward is left.
int SocialInfoController::Claimed() const {
    return static_cast<int>(
        std::ranges::count_if(FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()),
                              [](const auto& entry) { return entry->Consumed; }));
}

void SocialInfoController::Build(const UserList& users) {
    _state.SocialInfoUserData.clear();
    std::string names;
    for (const auto& user : users) {
        if (static_cast<int>(_state.SocialInfoUserData.size()) >= MostFrames)
            break;
        names += (names.empty() ? "" : ", ") + user->GetName();
        _state.SocialInfoUserData.push_back(_frames->Of(user));
    }
    const int rows = static_cast<int>(_rewards->GetRewards(RewardSourceType::InviteFriends, true).size());
    const bool claimable = Claimed() < rows;
    // The users beyond the frames: with a MostFrames of 5, 7 users give 2 and the text "+2".
    const int more = static_cast<int>(users.size() - _state.SocialInfoUserData.size());
    // Completes the localization key: new friends with rewards left and no hidden users read
    // "SocialInfoWithoutMoreClaim". Each combination needs its own entry in the texts.
    const char* kind = _hasInvites ? "Invite" : claimable ? "Claim" : "ClaimMax";
    if (more == 0) {
        _state.MorePeopleData = {"", true};
        names += " " + Localize(Format("SocialInfoWithoutMore{}", kind));
    } else {
        _state.MorePeopleData = {Format("+{}", more), false};
        names += " " + Localize(Format("SocialInfoWithMore{}", kind), more);
    }

    SocialInfoViewData& view = _state.SocialInfoData;
    view.Names = names;
    // Three new friends with rewards left give "SocialInfoCollectAll"; a single request gives
    // "SocialInfoAccept".
    view.AcceptButtonName = Localize(std::string("SocialInfo") + (!_hasInvites && claimable ? "Collect" : "Accept") +
                                     (users.size() > 1 ? "All" : ""));
    // The bonus is promised only when the bot is the sole user shown.
    const bool botOffer = users.size() == 1 && users.front()->InviteType == UserInviteType::Bot;
    view.Incentive = claimable ? Localize(std::string("SocialInfoIncentive") + (botOffer ? "WithBonus" : "")) : "";
    if (botOffer && !InviteRewardData::Bot().empty())
        view.Incentive +=
            " " + NumberExtensions::PrettyString(InviteRewardData::Bot().front().Count) + " " + Localize("Coins");
    view.ManageButtonName = Localize("SocialInfoManage");
    // Managing makes sense from two users on, while declining is offered for exactly one request,
    // as Decline removes only the first user.
    view.DisableManage = users.size() == 1;
    view.DisableDecline = !(_hasInvites && users.size() == 1);
}

void SocialInfoController::AcceptAll() {
    // New friends are friends already, so there is nothing to confirm and the rewards are paid at
    // once.
    if (!_hasInvites) {
        PayRewards();
        Dismiss();
        return;
    }
    // Blocks touches until OnUserDataUpdated closes the blocker, which it does for success and
    // failure alike.
    _orchestrator->Open<TouchBlockerController>();
    _social->ConfirmInvites(_social->ReceivedRequests(), this);
}

void SocialInfoController::OnUserDataUpdated(const UserList& users, bool success) {
    _orchestrator->Close<TouchBlockerController>();
    const auto bot = _social->GetBot();
    // An answer for the bot alone is handled before the success flag is looked at: the window
    // stays open, and payment moves to PayAfterBotJoined.
    if (bot && users.size() == 1 && users.front() && users.front()->UserId() == bot->UserId()) {
        // The bot's friendship is only known once the list comes back.
        _waitingForBot = true;
        _signal->Subscribe<FriendListUpdatedSignal>(this, &SocialInfoController::PayAfterBotJoined);
    } else if (success) {
        FinishBot();
        PayRewards();
        Dismiss();
    } else {
        Dismiss();
    }
    // Must follow the subscription above, so that the signal of the refreshed list finds its
    // listener.
    _provider->UpdateFriendsListFromServer();
}

void SocialInfoController::PayAfterBotJoined() {
    _signal->Unsubscribe<FriendListUpdatedSignal>(this);
    // Reads and clears the flag in one step, so one wait leads to one payment at most.
    if (!std::exchange(_waitingForBot, false))
        return;
    FinishBot();
    PayRewards();
    _orchestrator->Close<TouchBlockerController>();
    Dismiss();
}

// A connection's place in the whole list, consumed ones included, picks its reward row. With three
// connections, the first consumed, and two rows, the second is paid from rows[1] as number 2, and
// the third is marked consumed but gets nothing.
void SocialInfoController::PayRewards() {
    const auto rows = _rewards->GetRewards(RewardSourceType::InviteFriends, false);
    Json friends = Json::Array();
    int index = 0;
    for (const auto& connection : FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>())) {
        const int at = index++;
        if (connection->Consumed)
            continue;
        // Set before the row check, so connections past the last row are used up as well and don't
        // count as unclaimed later.
        connection->Consumed = true;
        if (at >= static_cast<int>(rows.size()))
            continue;
        const bool bot = connection->InviteType == UserInviteType::Bot;
        // The bot's reward is fixed and ignores the row's product, yet the bot still needs a row
        // at its place to be paid.
        const std::vector<PlayerCurrency> reward =
            bot ? InviteRewardData::Bot() : _invites->GetFriendsReward(rows[at].Product);
        const CurrencyOperationContext context = bot ? CurrencyOperationContext::BotFriendInviteReward()
                                                     : CurrencyOperationContext::FriendInviteSendReward(at + 1);
        Json items = Json::Array();
        for (const PlayerCurrency& currency : reward) {
            _wallet->TryDeposit(currency, context);
            items.Add(Json::Object({{"Type", static_cast<int>(currency.Type)}, {"Amount", currency.Count}}));
        }
        friends.Add(Json::Object({{"UserId", connection->UserId()}, {"Items", std::move(items)}}));
    }
    // Sent once for the whole batch, and only if some connection had a reward row.
    if (!friends.Items().empty())
        _events->Enqueue("invite-normal-claimed", Json::Object({{"Friends", std::move(friends)}}).ToText());
}

// Does nothing until the bot is really a friend. It reports the acceptance first and then resets
// the saved bot entry to its default.
void SocialInfoController::FinishBot() {
    const auto bot = _social->GetBot();
    if (!bot || !_social->IsAFriendOfMine(bot->UserId()))
        return;
    _events->Enqueue("bot-accept", bot->UserId());
    if (const auto saved = _library->Get<BotData>())
        saved->Entry = BotData::BotEntry::Default();
}

void SocialInfoController::Decline() {
    // Reads the list afresh, so it may be empty by now; then nothing is removed and the window
    // just closes.
    if (_hasInvites)
        if (const UserList users = Users(); !users.empty())
            _social->RemoveFriend(users.front(), nullptr);
    Dismiss();
}

void SocialInfoController::CloseWindow() {
    if (_hasInvites)
        if (const auto bot = _social->GetBot(); bot && _social->IsAFriendOfMine(bot->UserId()))
            _events->Enqueue("bot-cancel", bot->UserId());
    Dismiss();
}

void SocialInfoController::Manage() {
    // Cleared before the dismissal, so OnClose doesn't start popups or a spin while the friends
    // window is opening.
    _checkPopups = false;
    _orchestrator->Open<MyFriendsController>(true);
    Dismiss();
}

void SocialInfoController::OnClose() {
    // Closing in any way but through Manage hands control back to the main game, which may show
    // the next popup or resume auto spin.
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}
