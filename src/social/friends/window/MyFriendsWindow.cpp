/*
 * Draws the friends list from the records its controller prepares. MyFriendsWindow::SetState hands
 * each part of the state to its child view, and the pooled group gives every row to a
 * FriendEntryView. That view splits the row into a title, a friend or a request, and passes the
 * latter two on as records of their own. Names go through labels with tags switched off.
 */
#include "social/friends/window/MyFriendsWindow.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/friends/window/MyFriendsController.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(FriendEntry);
REGISTER_COMPONENT(FriendRequestEntryView);
REGISTER_COMPONENT(FriendEntryView);
REGISTER_COMPONENT(FriendEntryViewGroup);
REGISTER_COMPONENT(FriendRequestEntryGroup);
REGISTER_COMPONENT(FriendRemoveConfirmView);
REGISTER_COMPONENT(MyFriendsWindow);

namespace {

std::string NameOf(const std::shared_ptr<UserData>& user) {
    return user ? user->GetName() : "";
}

void ShowName(Label& label, const std::shared_ptr<UserData>& user) {
    // Switched off before the text is set, so that markup typed into a player's name shows as
    // plain characters.
    label.SetTagsEnabled(false);
    label.SetText(NameOf(user));
}

} // namespace

void FriendEntry::Render() {
    _position->SetText(State->Position == 0 ? "" : NumberExtensions::PrettyString(State->Position));
    _tickets->SetText(NumberExtensions::PrettyString(State->TicketCount));
    SetMedal(State->Position);
    ShowName(*_name, State->User);
    _level->SetText(Format("{}", State->PlayerLevel));
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
}

void FriendEntry::SetMedal(int position) {
    static constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    // Places 1 to 3 pick Medals[0] to Medals[2]. The flag also guards that index below: a row
    // without a place has position 0, which would read before the array. Such a row shows the
    // position label, left blank by Render.
    const bool shown = position >= 1 && position <= 3;
    _medal->Object().SetActive(shown);
    // The place stands beside the medal only from 4 on.
    _position->Object().SetActive(!shown);
    if (const auto loader = SpriteSheetResourceLoader::Instance; shown && loader) {
        if (const auto sprite = loader->GetOrLoadSync({"friends", Medals[position - 1]}))
            _medal->SetSprite(sprite->Sprite);
    }
}

void FriendRequestEntryView::Render() {
    ShowName(*_name, State->User);
    const bool sent = State->User && State->User->Relationship == UserRelationshipStatus::RequestSent;
    const bool answered = !State->Answer.empty();
    // A sent request shows the outgoing part and a received one the incoming part; once answered,
    // both give way to the answer's text.
    _outgoing->SetActive(sent && !answered);
    _incoming->SetActive(!sent && !answered);
    _answer->Object().SetActive(answered);
    _answer->SetText(State->Answer);
    _level->SetText(Format("{}", State->PlayerLevel));
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
}

void FriendEntryView::Render() {
    const bool title = State->FriendTitle || State->RequestTitle;
    _friendTitle->Object().SetActive(State->FriendTitle);
    _requestTitle->Object().SetActive(State->RequestTitle);
    const bool answered = !State->Answer.empty();
    const bool isFriend =
        !title && !answered && State->User && State->User->Relationship == UserRelationshipStatus::Friend;

    // The sub-views keep their own records, so that a recycled row does not share them with another.
    _friendData = std::make_shared<FriendEntryViewData>();
    _friendData->Disabled = !isFriend;
    if (isFriend) {
        _friendData->User = State->User;
        _friendData->UserFrameData = State->UserFrameData;
        _friendData->Position = State->Position;
        _friendData->TicketCount = State->User->Tickets;
        _friendData->PlayerLevel = State->PlayerLevel;
    }
    _friend->SetState(_friendData);

    _requestData = std::make_shared<FriendRequestEntryViewData>();
    // The request view also draws friends who were removed while the list was open, as it is the
    // one with a label for the answer. Such a row has an Answer, so isFriend is false: the friend
    // view is disabled and this one shows the text at the same place in the list.
    _requestData->Disabled = title || isFriend;
    if (!_requestData->Disabled) {
        _requestData->User = State->User;
        _requestData->UserFrameData = State->UserFrameData;
        _requestData->PlayerLevel = State->PlayerLevel;
        _requestData->Answer = State->Answer;
    }
    _request->SetState(_requestData);
}

void FriendRemoveConfirmView::Render() {
    // No user is set until ConfirmRemoval has picked one.
    if (!State->User) {
        _title->SetText("");
        return;
    }
    const std::string name = State->User->GetName();
    _title->SetTagsEnabled(false);
    _title->SetText(Format("{} {}?", Localize("Delete"), name));
    // The translated warning has the player's name put into it, so its tags are off as well.
    _warning->SetTagsEnabled(false);
    _warning->SetText(Localize("DeleteFriendInfo", name));
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
}

void MyFriendsWindow::SetState(const ViewData& state) {
    _friends->SetState(state.FriendViewData);
    _logIn->SetState(state.LogInData);
    _invite->SetState(state.InviteData);
    _removeConfirm->SetState(state.FriendRemoveConfirmData);
    _scrollView->SetState(state.ScrollViewData);
    // The inverse of the list's flag, so that just one of the list and the empty notice is enabled
    // at a time.
    _noFriends->SetState(EmptyViewViewData(!state.ScrollViewData.Disabled));
    _searchText->SetState(state.SearchTextData);
    _shareCode->SetState(state.ShareCodeData);
    _openSearch->SetState(state.OpenSearchData);
    // Takes the whole state, as the window's record is itself an ISearchView.
    _search->SetState(state);
}
