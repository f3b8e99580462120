/*
 * Draws the team chat from records its owner supplies and turns taps and typing into window
 * events. The panel view binds the entry list once the chat is initialized and passes each
 * remaining part of its record to a child view. Entry views are reused, so drawing sets both the
 * shown and the hidden parts every time. The list decides on arrival of new entries whether to
 * follow them, but scrolls only in its late update. Text written by players goes through one
 * helper that turns tags off.
 */
#include "social/teams/chat/TeamChatViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "net/Countdown.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "social/teams/TeamsSettings.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <cmath>

REGISTER_COMPONENT(ChatEntryView);
REGISTER_COMPONENT(ChatEntryGroup);
REGISTER_COMPONENT(ChatInputView);
REGISTER_COMPONENT(ChatScrollButtonView);
REGISTER_COMPONENT(ChatEmptyView);
REGISTER_COMPONENT(TeamChatRequestEnergyView);
REGISTER_COMPONENT(TeamChatHeaderView);
REGISTER_COMPONENT(TeamChatDirectMessageView);
REGISTER_COMPONENT(TeamChatView);
REGISTER_COMPONENT(ChatMessageEntryView);
REGISTER_COMPONENT(ChatRequestEntryView);

namespace {

/// What players wrote is shown as it stands: a tag in it is only text.
void ShowPlain(Label& label, std::string_view text) {
    label.SetTagsEnabled(false);
    label.SetText(text);
}

std::string DisplayName(const std::shared_ptr<UserData>& user, bool mine) {
    // A missing user gives an empty name even for the player's own entry, since this test comes
    // first.
    if (!user)
        return "";
    return mine ? Localize("You") : user->GetName();
}

/// The cached picture, or the default one while it loads; a picture of another user is never shown.
void ShowPicture(Image& image, FbImageLoader& loader, const GameSettingsSettings& settings,
                 ISpriteListener<FacebookImageAsset, FbImageCacheKey>* listener, const std::shared_ptr<UserData>& user,
                 Label& name) {
    // Both parts are cleared because the view may still show the user of an earlier record.
    if (!user) {
        image.SetSprite(nullptr);
        name.SetText("");
        return;
    }
    ShowPlain(name, user->GetName());
    UserPictures::Show(image, *user, settings, loader, listener);
}

} // namespace

// One entry.

void ChatEntryView::SetState(const std::shared_ptr<ChatEntryViewData>& state) {
    // The base stores the new record first, since the lines below read State.
    ObjectUIView::SetState(state);
    if (!State || !State->UserFrameData)
        return;
    // Both frames get the same data. Render decides which header is visible, so neither can be
    // left with an earlier user.
    _userSimpleFrameView->SetState(State->UserFrameData);
    _userRequestFrameView->SetState(State->UserFrameData);
}

void ChatEntryView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventDonateEnergyPressed, [this] { return std::any(State); });
    // A recycled entry reports the entry that it shows now.
    UIViewExtensions::TrySubscribe(
        _backgroundButton.Get(), EventBackgroundButton, [this] { return std::any(State); }, UIEventType::Click);
}

void ChatEntryView::Render() {
    // Each part is switched on or off explicitly, because the view may last have drawn another
    // kind. For the player's own unfinished request, the own background, header, title and content
    // come on, while the help button stays off.
    const ChatEntryViewData& data = *State;
    _type = data.Type;
    const bool simple = _type == ChatEntryType::Simple;
    const bool request = _type == ChatEntryType::Request;
    const bool status = _type == ChatEntryType::UserStatus;
    const bool me = data.MyMessage;

    // At most one of these three backgrounds is active. AboutCollection wins over authorship: with
    // it and MyMessage both true, only the collection background shows.
    _backgroundSimpleNormal->SetActive(simple && !me && !data.AboutCollection);
    _backgroundSimpleMe->SetActive(simple && me && !data.AboutCollection);
    _backgroundSimpleAboutCollection->SetActive(simple && data.AboutCollection);
    _backgroundRequestNormal->SetActive(request && !me);
    _backgroundRequestMe->SetActive(request && me);
    _backgroundUserStatusJoined->SetActive(status && data.UserStatusType == ChatUserStatusType::Joined);
    _backgroundUserStatusLeft->SetActive(status && data.UserStatusType == ChatUserStatusType::Left);
    _headerSimple->SetActive(simple);
    _headerRequest->SetActive(request);
    _energyRequestTitle->SetActive(request && !data.Full);
    // Status entries borrow the simple content panel but not its header, and write to a text label
    // of their own.
    _contentSimplePanel->SetActive(simple || status);
    _contentRequestPanel->SetActive(request);
    // Help is offered only on another member's request that is not full yet. CanDonate then picks
    // between the active and inactive look below.
    _helpButton->SetActive(request && !data.Full && !me);
    _activeHelpPanel->SetActive(data.CanDonate);
    _inactiveHelpPanel->SetActive(!data.CanDonate);

    // Both time parts are optional in the layout, hence the null tests.
    if (_timeSentObject)
        _timeSentObject->SetActive(!data.TimeAgo.empty());
    if (_timeSent && !data.TimeAgo.empty())
        _timeSent->SetText(data.TimeAgo);
    // A null loader record leaves the indicator as it was. To hide it, the record must hold a
    // disabled one, as it does by default.
    if (data.Loader)
        _loadingIndicator->SetState(data.Loader);
    if (data.DonateLoader)
        _loaderDonate->SetState(data.DonateLoader);

    _mainTextPlain->Object().SetActive(simple);
    if (simple)
        ShowPlain(*_mainTextPlain, data.Message);
    _mainTextStatusPlain->Object().SetActive(status);
    if (status)
        ShowPlain(*_mainTextStatusPlain, data.Message);
    _progressText->SetText(data.ProgressText);
    _progress->SetFillAmount(data.ProgressValue);
    _helpedText->Object().SetActive(!data.HelpedText.empty());
    _helpedText->SetText(data.HelpedText);

    // Level and name go to both headers, as only one of them is visible for a given kind.
    const std::string level = Format("{}", data.PlayerLevel);
    _simplePlayerLevel->SetText(level);
    _requestPlayerLevel->SetText(level);
    const std::string name = DisplayName(data.User, me);
    ShowPlain(*_playerNameSimple, name);
    ShowPlain(*_playerNameRequest, name);
    _requestingText->SetKey(data.BoardGameGroup ? "RequestingDice" : "RequestingEnergy");
    _receivedText->SetKey(data.BoardGameGroup ? "DiceReceived" : "EnergyReceived");
    _energyIcon->SetActive(!data.BoardGameGroup);
    _diceIcon->SetActive(data.BoardGameGroup);
}

// The list.

void ChatEntryGroup::OnElementsAdded(CollectionChange change) {
    // The entry views still show the records as they were before the change.
    const int shown = GetActiveViewCount();
    const bool fewerThanViews = StateCount() < static_cast<int>(Views().size());
    // The last active view must show an entry lying within the viewport. With offset 40 and 10
    // active views that is index 49. The tolerance absorbs rounding in the layout, and the test
    // for shown views keeps an empty list from asking for the index before its offset.
    const bool newestInSight = shown > 0 && IsStateRepresentedByView(Offset() + shown - 1) &&
                               std::abs(OutsideViewport(Offset() + shown - 1)) < 0.01f;
    // The flag is only ever raised here, so one qualifying change is enough, and a later one in
    // the same frame cannot cancel it.
    if (fewerThanViews || newestInSight || change == CollectionChange::Reset)
        _focusNewest = true;
}

void ChatEntryGroup::LateUpdate() {
    // Reading the flag also clears it, so several additions lead to one focus. It happens before
    // the base update, which then works from the new position.
    if (std::exchange(_focusNewest, false)) {
        Focus(StateCount() - 1);
        InvalidateVisibility();
    }
    UIObservableGroupPooled::LateUpdate();
}

// The input.

void ChatInputView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_send.Get(), EventSendChatMessage, [this] { return std::any(State); });
    UIViewExtensions::TrySubscribe(_cancel.Get(), EventCloseChatPopup, [this] { return std::any(State); });
    _input->SetLimit(0);
    // Clearing first keeps a repeated setup from leaving two handlers, which would report each
    // change twice.
    _input->ValueChanged.Clear();
    _input->ValueChanged.Add(this, &ChatInputView::OnTextChanged);
}

void ChatInputView::OnTextChanged(const std::string& typed) {
    std::string text = typed;
    // A phone's field counts in UTF-16 units, and so does the limit.
    const auto limit = static_cast<size_t>(std::max(_settings->ChatMessageMaxLen, 0));
    // With a limit of 5, four letters and an emoji of two units make 6, so the text is cut and the
    // alert opens, although it has only five characters.
    if (Utf8::Utf16Length(text) > limit) {
        text = std::string(Utf8::Utf16Prefix(text, limit));
        // Writing the cut text back with notification would call this handler again.
        _input->SetTextWithoutNotify(text);
        ShowAlertMessageTooLong();
    }
    // Sent after the cut, so the owner receives the text that the field now holds.
    UIViewExtensions::Send(*this, EventChatMessageChanged, text, "");
}

void ChatInputView::ShowAlertMessageTooLong() {
    _orchestrator->Open<SimpleConfirmDialogController>(SimpleConfirmDialogController::PackedParams{
        .Text = Localize("MaximumMessageLengthReached"),
        .TextNo = Localize("Close"),
        .DisabledYes = true,
    });
}

void ChatInputView::Render() {
    // Set without notification, so that drawing the record is not reported as typing.
    _input->SetTextWithoutNotify(State->Text);
    if (_output)
        ShowPlain(*_output, State->Text);
}

// The shortcuts.

void ChatScrollButtonView::Render() {
    _scrollDownButton->SetState(State->ScrollDownButtonData);
    _scrollDonationsBottomButton->SetState(State->ScrollDonationsBottomButton);
    _scrollDonationsTopButton->SetState(State->ScrollDonationsTopButton);
    _scrollDonationsTopText->SetText(State->ScrollDonationsTopText);
    _scrollDonationsBottomText->SetText(State->ScrollDonationsBottomText);
}

// The plea button.

void TeamChatRequestEnergyView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventRequestEnergyPressed, [this] { return std::any(State); });
}

void TeamChatRequestEnergyView::Update() {
    ObjectUIView::Update();
    const int64_t second = Countdown::Second();
    // Update may run many times within a second, but the labels are touched only when the second
    // changes.
    if (second != _lastSecond) {
        _lastSecond = second;
        UpdateTimer();
    }
}

void TeamChatRequestEnergyView::UpdateTimer() {
    // Update can get here before a record has been set.
    if (!State)
        return;
    const DateTime now = ServerTime::Now();
    // The comparison is strict, so the button becomes active at the very moment TimeLeft is
    // reached.
    const bool coolingDown = State->TimeLeft > now;
    _active->SetActive(!coolingDown);
    _inactive->SetActive(coolingDown);
    if (coolingDown)
        _timeLeft->SetText(DateTimeExtensions::ToShortTimeString(Countdown::Left(State->TimeLeft)));
}

void TeamChatRequestEnergyView::Render() {
    // Applies a new record at once instead of waiting for the next second.
    UpdateTimer();
    const bool dice = State->BoardGameGroup;
    // Both titles are set whichever is visible, because the timer can swap the panels later
    // without another Render.
    _activeTitle->SetKey(dice ? "RequestDice" : "RequestEnergy");
    _inactiveTitle->SetKey(dice ? "RequestDiceIn" : "RequestEnergyIn");
    _diceIcon->SetActive(dice);
    _energyIcon->SetActive(!dice);
}

// The header and the direct messages.

void TeamChatHeaderView::SetState(const TeamChatHeaderViewData& state) {
    _teamBadge->SetState(state.TeamBadgeViewData);
    UIView::SetState(state);
}

void TeamChatHeaderView::Render() {
    ShowPlain(*_teamName, State.TeamName);
    _onlineCount->SetText(State.OnlineCount);
}

void TeamChatDirectMessageView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed, [this] { return std::any(State); });
}

void TeamChatDirectMessageView::Render() {
    _notificationText->SetText(Format("{}", State.Notifications));
    // The badge disappears at zero, though its label has been set to "0".
    _notificationObject->SetActive(State.Notifications > 0);
}

// The panel.

void TeamChatView::UpdateState() {
    if (!State)
        return;
    // An uninitialized record arms the binding again, so a chat that is reset and loaded anew gets
    // its list bound once more.
    if (!State->Initialized)
        _initialize = true;
    // The flag is consumed only when the record is initialized, as the first test fails before the
    // exchange is reached. States false, true, true therefore call Initialize once, on the second.
    if (State->Initialized && std::exchange(_initialize, false))
        Initialize();
    // Comes after Initialize, so that the index refers to the entries just bound.
    if (State->MoveToMode)
        EntryGroup->MoveToElement(State->MoveTo);
    if (State->ResetFocus)
        EntryGroup->Focus(0);
}

void TeamChatView::Initialize() {
    // Without a collection, the list keeps whatever it was bound to.
    if (State->ChatEntryData)
        EntryGroup->SetState(State->ChatEntryData);
    EntryGroup->Focus(0);
    _chatButton->SetState(State->ChatButtonData);
}

void TeamChatView::Render() {
    // Runs first so that the list is bound before the other parts are drawn.
    UpdateState();
    _headerView->SetState(State->HeaderViewData);
    _chatInputView->SetState(State->ChatInputViewData);
    _chatEmptyView->SetState(State->ChatEmptyViewData);
    _bigLoader->SetState(State->BigLoaderViewData);
    _messageLoader->SetState(State->MessageLoaderData);
    _directMessageView->SetState(State->DirectMessageData);
    if (State->ResetFocus)
        EntryGroup->Focus(0);
    _requestEnergyButton->SetState(State->RequestEnergyButtonData);
    _chatScrollButtonView->SetState(State->ScrollButtonData);
    _requestingEnergyLoader->SetState(State->RequestingEnergyLoader);
}

// The single-kind entries.

void ChatMessageEntryView::Render() {
    const ChatMessageEntryViewData& data = *State;
    _backgroundNormal->SetActive(data.SimpleMessage && !data.MyMessage);
    _backgroundMe->SetActive(data.SimpleMessage && data.MyMessage);
    _timeSentObject->SetActive(data.SimpleMessage && data.ShowTime);
    _playerPanel->SetActive(data.SimpleMessage);
    _contentPanel->SetActive(data.SimpleMessage);
    // All panels are off by now, so no picture is requested and the old texts stay hidden.
    if (!data.SimpleMessage)
        return;
    ShowPicture(*_playerImage, *_fbImageLoader, *_gameSettings, this, data.User, *_playerName);
    ShowPlain(*_messageText, data.Message);
    _timeSent->SetText(data.TimeAgo);
}

void ChatMessageEntryView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    // A picture can arrive after the view has moved on to another record. The user shown now, or
    // null without a record, is passed along so that the picture can be checked against it.
    UserPictures::ShowLate(*_playerImage, asset, result, State ? State->User.get() : nullptr);
}

void ChatRequestEntryView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventDonateEnergyPressed, [this] { return std::any(State); });
}

void ChatRequestEntryView::Render() {
    const ChatRequestEntryViewData& data = *State;
    // The view passes itself as the listener, and a picture that comes later arrives through
    // OnRetrieved.
    ShowPicture(*_playerImage, *_fbImageLoader, *_gameSettings, this, data.User, *_playerName);
    _backgroundNormal->SetActive(!data.MyMessage);
    _backgroundMe->SetActive(data.MyMessage);
    _timeSentObject->SetActive(data.ShowTime);
    _timeSent->SetText(data.TimeAgo);
    _progressText->SetText(data.ProgressText);
    _progress->SetFillAmount(data.ProgressValue);
}

void ChatRequestEntryView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    // As for a message, the current user is looked up on arrival and not remembered from the
    // request.
    UserPictures::ShowLate(*_playerImage, asset, result, State ? State->User.get() : nullptr);
}
