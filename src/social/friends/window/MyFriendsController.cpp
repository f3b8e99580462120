/*
 * Fills and runs the friends list window: relationships from SocialService become rows in _state,
 * which OnUpdate pushes to the window. Taps arrive through the events bound in OnWindowBound;
 * those that change a friendship go to SocialService with this controller as the listener, whose
 * OnUserDataUpdated asks for a sync. The rows change only in UpdateFriendListData, which runs at
 * opening and on FriendListUpdatedSignal. There _holdOrder chooses between a freshly sorted list
 * from Rows and one from HeldRows that leaves the rows where they stand.
 */
#include "social/friends/window/MyFriendsController.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "events/core/EventService.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/menu/MenuSources.h"
#include "social/friends/invites/InviteFriendsController.h"
#include "social/friends/invites/ThanksForInviteController.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/search/SearchPanelComponent.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class MenuController;
class UserInfoController;

REGISTER_SERVICE(MyFriendsController);
REGISTER_WINDOW_KIND(MyFriends, {.PopupRank = 124});
REGISTER_MENU_ENTRY(MyFriendsController, {.Event = "MANAGE FRIENDS"});

void MyFriendsController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // not a bool, so a plain opening counts as false and clears a true left by an earlier one.
    const bool* fromSocialInfo = std::any_cast<bool>(&parameters);
    _ignoreMenu = fromSocialInfo && *fromSocialInfo;
    WiredController::Open(parameters);
}

void MyFriendsController::Initialize() {
    _signal->Subscribe<FriendListUpdatedSignal>(this, &MyFriendsController::UpdateFriendListData);
}

// The handlers take different records: a button inside a row works on its sub-view's record, a tap
// on the row on the whole row. A handler's parameter type has to match what its event carries.
void MyFriendsController::OnWindowBound() {
    On("CLOSE", &MyFriendsController::CloseWindow);
    On(FriendEntry::EventRemove, &MyFriendsController::ConfirmRemoval);
    On(FriendRequestEntryView::EventAccept, &MyFriendsController::Accept);
    On(FriendRequestEntryView::EventReject, &MyFriendsController::Reject);
    On(FriendRequestEntryView::EventRemove, &MyFriendsController::CancelRequest);
    On(FriendEntryView::EventClicked, &MyFriendsController::ShowProfile);
    On(FriendRemoveConfirmView::EventCancel, &MyFriendsController::HideConfirmation);
    On(FriendRemoveConfirmView::EventAccept, &MyFriendsController::Remove);
    On(InviteFriendsButtonView::EventInvite, &MyFriendsController::InviteOnFacebook);
    On(EventOpenSearch, [this] { _search->SetOpen(true); });
    On(EventShareCode, &MyFriendsController::ShareCode);
    _search->Bind(*Window);
}

void MyFriendsController::OnOpen() {
    if (const auto me = _library->Get<MeUserData>())
        me->LastFriendListCheck = ServerTime::Now();
    _state.OpenSearchData = {EventOpenSearch, _eventService->IsSocialEventActive() != nullptr};
    _state.SearchTextData = {Localize(_state.OpenSearchData.Disabled ? "ShareYourCode" : "SearchOrShareCode")};
    _state.LogInData = {LoggedInToFacebook(), _messenger->CanShow()};
    _state.InviteData = {true, false};
    // Off during the first fill, so that Rows sorts afresh; were it still on, HeldRows would carry
    // over the places and answers of the former list. On again for changes that come while the
    // window is open.
    _holdOrder = false;
    UpdateFriendListData();
    _holdOrder = true;
}

// Handlers such as ConfirmRemoval only alter _state, and this push brings it to the window. The
// search writes its part first, so that the same push carries it.
void MyFriendsController::OnUpdate() {
    _search->UpdateState(_state);
    SetState(_state);
}

void MyFriendsController::OnClose() {
    _holdOrder = false;
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// Answered rows count as content. When the last friend is removed in an open list, the title and
// the answered row remain, so the invite button stays disabled until Rows builds the list again.
void MyFriendsController::UpdateFriendListData() {
    _state.FriendViewData = _holdOrder ? HeldRows() : Rows();
    _state.ScrollViewData = EmptyViewViewData(_state.FriendViewData.empty());
    _state.InviteData.Disabled = !LoggedInToFacebook() || !_state.FriendViewData.empty();
    SetState(_state);
}

std::vector<std::shared_ptr<FriendEntryViewViewData>> MyFriendsController::Rows() const {
    std::vector<std::shared_ptr<FriendEntryViewViewData>> rows;
    UserList users = _social->AllRelationships();
    std::ranges::stable_sort(users, [](const auto& x, const auto& y) { return Comparer::UserComparer()(y, x); });
    // -1 before any section, 0 in the requests, 1 in the friends. A request title is added only
    // while no section has begun, so requests have to sort ahead of friends. Two requests and
    // three friends give a request title, two rows with position 0, a friend title and rows 1, 2
    // and 3.
    int section = -1;
    int position = 0;
    for (const auto& user : users) {
        switch (user->Relationship) {
        case UserRelationshipStatus::Stranger: continue;
        case UserRelationshipStatus::Friend:
            if (section < 1) {
                auto title = std::make_shared<FriendEntryViewViewData>();
                title->FriendTitle = true;
                rows.push_back(std::move(title));
            }
            section = 1;
            ++position;
            break;
        case UserRelationshipStatus::RequestSent:
        case UserRelationshipStatus::RequestReceived:
            if (section < 0) {
                auto title = std::make_shared<FriendEntryViewViewData>();
                title->RequestTitle = true;
                rows.push_back(std::move(title));
            }
            section = 0;
            break;
        default: break;
        }
        auto row = std::make_shared<FriendEntryViewViewData>();
        row->User = user;
        row->Position = user->Relationship == UserRelationshipStatus::Friend ? position : 0;
        row->UserFrameData = _frames->Of(user);
        row->PlayerLevel = _frames->PlayerLevel(*user);
        row->ListedAs = user->Relationship;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Copies the rows on show, brings the copies up to date in place, then appends users who have no
// row yet.
std::vector<std::shared_ptr<FriendEntryViewViewData>> MyFriendsController::HeldRows() const {
    using enum UserRelationshipStatus;
    std::vector<std::shared_ptr<FriendEntryViewViewData>> rows;
    std::vector<std::shared_ptr<FriendEntryViewViewData>> joined;
    int position = 0;
    const auto sameUser = [](const std::shared_ptr<UserData>& x, const std::shared_ptr<UserData>& y) {
        return x && y && x->UserId() == y->UserId();
    };
    // Each row stays where it stood, with its user as the list now has them; a row whose user stands otherwise says
    // how, instead of moving; players who came since stand after the others.
    for (const auto& fresh : Rows()) {
        if (fresh->FriendTitle || fresh->RequestTitle)
            continue;
        // Title rows have no user, so sameUser passes them over. A user whose row is already
        // answered is found too, and gets no second row.
        const auto held = std::ranges::find_if(_state.FriendViewData,
                                               [&](const auto& row) { return sameUser(row->User, fresh->User); });
        if (held == _state.FriendViewData.end())
            joined.push_back(fresh);
    }
    const UserList users = _social->AllRelationships();
    for (const auto& before : _state.FriendViewData) {
        auto row = std::make_shared<FriendEntryViewViewData>(*before);
        position = std::max(position, row->Position);
        // An answer stands until the next opening: the row is passed on unchanged even if its
        // user's relationship changes again.
        if (row->FriendTitle || row->RequestTitle || !row->Answer.empty()) {
            rows.push_back(std::move(row));
            continue;
        }
        const auto now = std::ranges::find_if(users, [&](const auto& user) { return sameUser(user, row->User); });
        const UserRelationshipStatus standing = now == users.end() ? Stranger : (*now)->Relationship;
        if (now != users.end()) {
            row->User = *now;
            row->UserFrameData = _frames->Of(*now);
            row->PlayerLevel = _frames->PlayerLevel(**now);
        }
        // Compared with the standing at listing, not at the last update; a user gone from the list
        // counts as a stranger. Friend is tested first because either kind of request can end
        // there. A friend now absent says removed, a sent request now absent cancelled, a received
        // one declined.
        if (standing != row->ListedAs)
            row->Answer = Localize(standing == Friend             ? "FriendsRowAccepted"
                                   : row->ListedAs == Friend      ? "FriendsRowRemoved"
                                   : row->ListedAs == RequestSent ? "FriendsRowCancelled"
                                                                  : "FriendsRowDeclined");
        rows.push_back(std::move(row));
    }
    for (auto& row : joined) {
        // Rows numbered the newcomer by the sorted list, which does not fit the held one. With
        // friends 1 to 4 on show, a new friend who sorts second arrives with 2 and gets 5, even if
        // friend 4 was just removed.
        if (row->ListedAs == Friend)
            row->Position = ++position;
        rows.push_back(std::move(row));
    }
    return rows;
}

void MyFriendsController::OnUserDataUpdated(const std::shared_ptr<UserData>&, bool) {
    _dataLoader->Sync(SyncType::Small, true);
}

std::string MyFriendsController::FormattedDeepLink() const {
    const auto me = _library->Get<MeUserData>();
    if (!me)
        return "";
    std::string code = me->UserId();
    // The later dash goes in first, while position 5 still counts characters of the bare code:
    // ABCDEFGHIJ becomes ABCDE-FGHIJ, then AB-CDE-FGHIJ. Shorter codes get fewer dashes: ABCDE
    // gives AB-CDE, and AB stays whole.
    if (code.size() > 5)
        code.insert(5, "-");
    if (code.size() > 2)
        code.insert(2, "-");
    return code;
}

void MyFriendsController::CloseWindow() {
    if (_ignoreMenu)
        Dismiss();
    else
        _orchestrator->OpenAndClose<MenuController, MyFriendsController>();
}

void MyFriendsController::ConfirmRemoval(const std::shared_ptr<FriendEntryViewData>& row) {
    FriendRemoveConfirmViewData& confirmation = *_state.FriendRemoveConfirmData;
    confirmation.User = row->User;
    confirmation.UserFrameData = _frames->Of(row->User);
    confirmation.SetShown(true);
}

void MyFriendsController::Accept(const std::shared_ptr<FriendRequestEntryViewData>& row) {
    _social->AddFriend(row->User, this);
}

void MyFriendsController::Reject(const std::shared_ptr<FriendRequestEntryViewData>& row) {
    if (const auto bot = _social->GetBot();
        bot && row->User && (bot->UserId() == row->User->UserId() || bot->FbId == row->User->FbId))
        _events->Enqueue("bot-remove", bot->UserId());
    _social->RemoveFriend(row->User, this);
}

void MyFriendsController::CancelRequest(const std::shared_ptr<FriendRequestEntryViewData>& row) {
    _social->RemoveFriend(row->User, this);
}

void MyFriendsController::ShowProfile(const std::shared_ptr<FriendEntryViewViewData>& row) {
    if (row->FriendTitle || row->RequestTitle || !row->User || !row->Answer.empty())
        return;
    _orchestrator->Open<UserInfoController>(row->User);
}

// True means the key was used up here, even during a running search, when nothing closes. False
// means neither the search nor the question was open.
bool MyFriendsController::StepBack() {
    // While a search is under way its close button is off, and the list waits for its answer.
    if (_search->IsOpen()) {
        if (_search->ViewState() != SearchPanelComponent::State::Searching)
            _search->CloseSearch();
        return true;
    }
    if (_state.FriendRemoveConfirmData->Disabled)
        return false;
    HideConfirmation();
    return true;
}

void MyFriendsController::HideConfirmation() {
    _state.FriendRemoveConfirmData->SetShown(false);
}

void MyFriendsController::Remove() {
    _social->RemoveFriend(_state.FriendRemoveConfirmData->User, this);
    HideConfirmation();
}

void MyFriendsController::InviteOnFacebook() {
    _facebook->InviteFriends([this](bool sent) {
        if (!sent)
            return;
        // Asked when the answer comes, not at the tap, since the invite window may have opened or
        // closed in between.
        if (_orchestrator->IsControllerOpen(UiBlueprintType::InviteFriends))
            _orchestrator->OpenAndClose<ThanksForInviteController, InviteFriendsController>();
        else
            _orchestrator->Open<ThanksForInviteController>();
    });
}

void MyFriendsController::ShareCode() {
    _share->ShareContent({SocialType::ShareUserCode, Localize("FirebaseShareCodeText") + " " + FormattedDeepLink()});
}

bool MyFriendsController::LoggedInToFacebook() const {
    return _facebook->HasFb();
}
