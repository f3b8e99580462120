#pragma once

#include "data/profile/FriendRecords.h"
#include "social/friends/invites/InviteFriendsButtonView.h"
#include "social/friends/search/ISearchView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;

/// A friend's row in the friends list.
struct FriendEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int Position = 0;
    int TicketCount = 0;
    int PlayerLevel = 0;
};

class FriendEntry final : public ObjectUIView<FriendEntryViewData> {
public:
    static constexpr const char* EventRemove = "REMOVE_FRIEND";

private:
    void Render() override;
    void SetMedal(int position);

    Child<Label> _position{"Position"};
    Child<Label> _tickets{"Tickets"};
    Child<Image> _medal{"Medal"};
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    Child<UserFrameView> _frame;
};

/// A request's row: sent by the player, or to them.
struct FriendRequestEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int PlayerLevel = 0;
    /// How the request was answered while the list was open; the row then shows this instead of its buttons.
    std::string Answer;
};

class FriendRequestEntryView final : public ObjectUIView<FriendRequestEntryViewData> {
public:
    static constexpr const char* EventAccept = "ACCEPT_FRIEND_REQUEST";
    static constexpr const char* EventReject = "REJECT_FRIEND_REQUEST";
    static constexpr const char* EventRemove = "REMOVE_REQUEST";

private:
    void Render() override;

    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    Child<SceneObject> _outgoing{"Outgoing"};
    Child<SceneObject> _incoming{"Incoming"};
    Child<Label> _answer{"Answer"};
    Child<UserFrameView> _frame;
};

/// One row of the list: a section's title, a friend or a request.
struct FriendEntryViewViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    /// Friends count from 1; requests have 0.
    int Position = 0;
    bool FriendTitle = false;
    bool RequestTitle = false;
    int PlayerLevel = 0;
    /// What the row was when the list was opened.
    UserRelationshipStatus ListedAs = UserRelationshipStatus::Stranger;
    /// Set once the row's user stands otherwise than when the list was opened: the row keeps its place and says so.
    std::string Answer;
};

class FriendEntryView final : public ObjectUIView<FriendEntryViewViewData> {
public:
    static constexpr const char* EventClicked = "FRIEND_CLICKED";

private:
    void Render() override;

    Child<EmptyView> _friendTitle{"FriendTitle"};
    Child<EmptyView> _requestTitle{"RequestTitle"};
    Child<FriendEntry> _friend;
    Child<FriendRequestEntryView> _request;
    std::shared_ptr<FriendEntryViewData> _friendData = std::make_shared<FriendEntryViewData>();
    std::shared_ptr<FriendRequestEntryViewData> _requestData = std::make_shared<FriendRequestEntryViewData>();
};

class FriendEntryViewGroup final : public UIGroupViewPooled<std::shared_ptr<FriendEntryViewViewData>> {};
class FriendRequestEntryGroup final : public UIGroupViewPooled<std::shared_ptr<FriendRequestEntryViewData>> {};

/// Asks whether to remove a friend.
struct FriendRemoveConfirmViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();

    FriendRemoveConfirmViewData() { Disabled = true; }
};

class FriendRemoveConfirmView final : public ObjectUIView<FriendRemoveConfirmViewData> {
public:
    static constexpr const char* EventCancel = "CANCEL_REMOVAL";
    static constexpr const char* EventAccept = "ACCEPT_REMOVAL";

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _warning{"Warning"};
    Child<UserFrameView> _frame;
};

struct MyFriendsWindowViewData : ISearchView {
    std::vector<std::shared_ptr<FriendEntryViewViewData>> FriendViewData;
    InviteFriendsButtonViewData LogInData;
    InviteFriendsButtonViewData InviteData;
    std::shared_ptr<FriendRemoveConfirmViewData> FriendRemoveConfirmData =
        std::make_shared<FriendRemoveConfirmViewData>();
    EmptyViewViewData ScrollViewData;
    SimpleUiTextViewData SearchTextData;
    SimpleUiButtonViewData ShareCodeData{"SHARE_CODE"};
};

class MyFriendsWindow final : public WiredWindow<class MyFriendsController, MyFriendsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<FriendEntryViewGroup> _friends;
    Child<InviteFriendsButtonView> _logIn{"LogIn"};
    Child<InviteFriendsButtonView> _invite{"Invite"};
    Child<FriendRemoveConfirmView> _removeConfirm;
    Child<EmptyView> _scrollView{"List"};
    Child<EmptyView> _noFriends{"NoFriends"};
    Child<SimpleUiText> _searchText{"SearchText"};
    Child<SimpleUiButton> _shareCode{"ShareCode"};
    Child<SimpleUiButton> _openSearch{"OpenSearch"};
    Child<SearchPanelView> _search;
};
