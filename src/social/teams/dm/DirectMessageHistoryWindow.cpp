/*
 * Draws the list of received messages, gifts and invitations, and sends button presses on together
 * with the data they belong to. The window hands a shared collection to the group, and each row
 * view then splits its entry among the frame, message and gift views. Button subscriptions are
 * made once per view, while Render runs for each new state, so the callbacks look the state up
 * when they run.
 */
#include "social/teams/dm/DirectMessageHistoryWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "social/teams/bingo/BingoViews.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/KilnUiExtensions.h"

#include <cmath>

REGISTER_COMPONENT(DirectMessageHistoryGiftItemView);
REGISTER_COMPONENT(DirectMessageHistoryGiftGroup);
REGISTER_COMPONENT(DirectMessageHistoryGiftView);
REGISTER_COMPONENT(DirectMessageHistoryMessageView);
REGISTER_COMPONENT(DirectMessageHistoryView);
REGISTER_COMPONENT(DirectMessageHistoryGroup);
REGISTER_COMPONENT(DirectMessageHistoryWindow);

void DirectMessageHistoryGiftItemView::Render() {
    if (State.Type == SendGiftType::Bingo)
        if (SpritePtr picture = BingoCollectibleView::Picture(*_bingoSettings, State.Id))
            _icon->SetSprite(std::move(picture));
    if (State.Type == SendGiftType::Supply)
        _icon->SetSpriteNamed(BuildingEventPictures::Supply(State.Id));
    // Other types, such as None, have no picture here, so the icon is hidden and cannot show a
    // sprite set for an earlier state.
    _icon->Object().SetActive(State.Type == SendGiftType::Bingo || State.Type == SendGiftType::Supply);
}

void DirectMessageHistoryGiftView::Render() {
    _title->SetText(State->Title);
    _collectButton->SetActive(!State->Collected);
    _claimedText->SetState(State->ClaimedData);
    _expireText->SetState(State->ExpireData);
    _giftGroup->SetState(State->GiftItemData);
}

void DirectMessageHistoryMessageView::OnCreated() {
    _message->SetTagsEnabled(false);
}

void DirectMessageHistoryMessageView::Render() {
    _message->SetText(State->Message);
}

void DirectMessageHistoryView::OnCreated() {
    // The name belongs to another player as well, so markup in it must appear as plain characters.
    _playerName->SetTagsEnabled(false);
    // Reads State at the moment of the call. Capturing the pointer here instead would tie the
    // buttons to whatever entry the view had at creation.
    const auto state = [this]() -> std::any { return State; };
    UIViewExtensions::TrySubscribe(_replyButton->GetComponent<ButtonDelegate>(), EventReplyPressed, state);
    UIViewExtensions::TrySubscribe(_acceptButton->GetComponent<ButtonDelegate>(), EventAcceptPressed, state);
    UIViewExtensions::TrySubscribe(_rejectButton->GetComponent<ButtonDelegate>(), EventRejectPressed, state);
    // Collecting sends the gift part rather than the whole entry, which is the argument type the
    // controller's OnGiftCollect takes.
    UIViewExtensions::TrySubscribe(_giftView->Object().GetComponentInChildren<ButtonDelegate>(),
                                   DirectMessageHistoryGiftView::EventCollectPressed,
                                   [this]() -> std::any { return State->GiftData; });
}

void DirectMessageHistoryView::Render() {
    _playerName->SetText(State->UserName);
    _timeAgo->SetText(State->TimeAgo);
    _userFrameView->SetState(State->UserFrameData);
    _userFrameView->Object().SetActive(!State->UserFrameData->Disabled);
    _inviteMark->SetActive(State->InviteMode);
    _loader->SetActive(State->Loading);
    _replyButton->SetActive(!State->InviteMode);
    // Both answers disappear while Loading is set, so an invitation being accepted cannot be
    // answered a second time.
    _acceptButton->SetActive(State->InviteMode && !State->Loading);
    _rejectButton->SetActive(State->InviteMode && !State->Loading);
    _messageView->SetState(State->MessageData);
    _giftView->SetState(State->GiftData);
}

void DirectMessageHistoryGroup::OnElementsAdded(CollectionChange change) {
    const int last = StateCount() - 1;
    // An empty collection gives last = -1, which is no entry to focus.
    if (last < 0)
        return;
    // The list follows while its last element view stands at the viewport's end; the last entry itself may have no
    // view of its own once there are more entries than views.
    const int lastView = Offset() + GetActiveViewCount() - 1;
    // With 6 views, 5 entries count as a short list and always scroll; from 6 entries on, the
    // position decides.
    const bool fewerThanViews = StateCount() < static_cast<int>(Views().size());
    // For example, Offset 4 with 6 active views makes lastView 9. If that view ends at the
    // viewport's end and there are 20 entries, the focus goes to entry 19. The 0.01 tolerance
    // absorbs floating-point error in the distance.
    if (change == CollectionChange::Reset || fewerThanViews ||
        (lastView >= 0 && std::abs(DistanceTo(lastView, Direction::EndStart)) < 0.01f))
        Focus(last);
}

void DirectMessageHistoryWindow::SetState(const ViewData& state) {
    // A state without a collection leaves the list and its scroll position alone. With one,
    // focusing 0 comes after the binding, so the window starts at the newest entry.
    if (state.HistoryEntryData) {
        _historyGroup->SetState(state.HistoryEntryData);
        _historyGroup->Focus(0);
    }
    _noMessages->SetState(state.NoMessagesData);
    _leaderMessageButton->SetState(state.LeaderMessageButtonData);
}
