#include "social/friends/window/MyFriendsController.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "events/core/EventService.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/invites/InviteFriendsController.h"
#include "social/friends/invites/ThanksForInviteController.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/search/SearchPanelComponent.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

class MenuController;
class UserInfoController;

REGISTER_SERVICE(MyFriendsController);

void MyFriendsController::Open(const std::any& parameters) {
    const bool* fromSocialInfo = std::any_cast<bool>(&parameters);
    _ignoreMenu = fromSocialInfo && *fromSocialInfo;
    WiredController::Open(parameters);
}

void MyFriendsController::Initialize() {
    _signal->Subscribe<FriendListUpdatedSignal>(this, &MyFriendsController::UpdateFriendListData);
}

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
    UpdateFriendListData();
}

void MyFriendsController::OnUpdate() {
    _search->UpdateState(_state);
    SetState(_state);
}

void MyFriendsController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void MyFriendsController::UpdateFriendListData() {
    _state.FriendViewData.clear();
    UserList users = _social->AllRelationships();
    std::ranges::stable_sort(users, [](const auto& x, const auto& y) { return Comparer::UserComparer()(y, x); });
    int section = -1;
    int position = 0;
    for (const auto& user : users) {
        switch (user->Relationship) {
        case UserRelationshipStatus::Stranger: continue;
        case UserRelationshipStatus::Friend:
            if (section < 1) {
                auto title = std::make_shared<FriendEntryViewViewData>();
                title->FriendTitle = true;
                _state.FriendViewData.push_back(std::move(title));
            }
            section = 1;
            ++position;
            break;
        case UserRelationshipStatus::RequestSent:
        case UserRelationshipStatus::RequestReceived:
            if (section < 0) {
                auto title = std::make_shared<FriendEntryViewViewData>();
                title->RequestTitle = true;
                _state.FriendViewData.push_back(std::move(title));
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
        _state.FriendViewData.push_back(std::move(row));
    }
    _state.ScrollViewData = EmptyViewViewData(_state.FriendViewData.empty());
    _state.InviteData.Disabled = !LoggedInToFacebook() || !_state.FriendViewData.empty();
    SetState(_state);
}

void MyFriendsController::OnUserDataUpdated(const std::shared_ptr<UserData>&, bool) {
    _dataLoader->Sync(SyncType::Small, true);
}

std::string MyFriendsController::FormattedDeepLink() const {
    const auto me = _library->Get<MeUserData>();
    if (!me)
        return "";
    std::string code = me->UserId();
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
    if (row->FriendTitle || row->RequestTitle || !row->User)
        return;
    _orchestrator->Open<UserInfoController>(row->User);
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
