#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/base/Enum.h"
#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "shell/records/FbImageAddress.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "ui/lists/UIObservableGroupPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <memory>
#include <string>

class ButtonDelegate;
class FbImageLoader;
class Image;
class Label;
class TextInput;
class UiOrchestrator;
class UserData;
class UserFrameView;
struct GameSettingsSettings;
struct TeamsSettings;
struct UserFrameViewData;

// The views of the team chat. They draw what the chat tab of the teams section gives them, and report taps as the
// window's events; they keep no chat state of their own.

NAMED_ENUM(ChatEntryType, Simple = 1, Request = 2, UserStatus = 3);
NAMED_ENUM(ChatUserStatusType, Joined = 0, Left = 1);

/// One entry of the chat: a line, a plea for lives, or a member who joined or left.
struct ChatEntryViewData : ObjectViewData {
    int64_t Id = 0;
    ChatEntryType Type = ChatEntryType::Simple;
    ChatUserStatusType UserStatusType = ChatUserStatusType::Joined;
    /// Shown while the player's own new line is on its way.
    std::shared_ptr<ObjectViewData> Loader = Hidden();
    /// Shown while a donation to this plea is on its way.
    std::shared_ptr<ObjectViewData> DonateLoader = Hidden();
    /// May be null.
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    /// The line as its author wrote it, or the finished sentence of a status entry.
    std::string Message;
    int PlayerLevel = 0;
    /// Empty hides the time.
    std::string TimeAgo;
    /// Unix seconds.
    int64_t TimeStamp = 0;
    bool MyMessage = false;
    bool AboutCollection = false;
    std::string ProgressText;
    /// From 0 to 1.
    float ProgressValue = 0;
    bool Full = false;
    bool CanDonate = false;
    /// Shown under a plea when not empty.
    std::string HelpedText;
    /// Pleas ask for rolls, not lives.
    bool BoardGameGroup = false;
    /// Set by the window for the entries inside the list's viewport.
    bool IsVisibleInViewport = false;

    static std::shared_ptr<ObjectViewData> Hidden() {
        auto hidden = std::make_shared<ObjectViewData>();
        hidden->Disabled = true;
        return hidden;
    }
};

/// Draws every kind of entry, by showing the parts of its kind.
class ChatEntryView final : public ObjectUIView<ChatEntryViewData> {
public:
    using MessageType = ChatEntryType;
    using UserStatusType = ChatUserStatusType;

    static constexpr const char* EventDonateEnergyPressed = "DONATE_ENERGY";
    static constexpr const char* EventBackgroundButton = "BACKGROUND";

    void SetState(const std::shared_ptr<ChatEntryViewData>& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    OptionalChild<Label> _timeSent{"TimeSent"};
    OptionalChild<SceneObject> _timeSentObject{"TimeSentObject"};
    Child<LoaderView> _loadingIndicator{"Sending"};
    Child<LoaderView> _loaderDonate{"DonateLoader"};
    Child<ButtonDelegate> _backgroundButton{"Background"};
    Child<UserFrameView> _userSimpleFrameView{"SimpleFrame"};
    Child<Label> _simplePlayerLevel{"SimpleLevel"};
    Child<Label> _playerNameSimple{"SimpleName"};
    Child<Label> _mainTextPlain{"MainText"};
    Child<SceneObject> _backgroundSimpleNormal{"SimpleNormal"};
    Child<SceneObject> _backgroundSimpleMe{"SimpleMe"};
    Child<SceneObject> _backgroundSimpleAboutCollection{"SimpleAboutCollection"};
    Child<SceneObject> _headerSimple{"SimpleHeader"};
    Child<SceneObject> _contentSimplePanel{"SimpleContent"};
    Child<UserFrameView> _userRequestFrameView{"RequestFrame"};
    Child<Label> _requestPlayerLevel{"RequestLevel"};
    Child<Label> _playerNameRequest{"RequestName"};
    Child<Image> _progress{"Progress/Fill"};
    Child<SceneObject> _headerRequest{"RequestHeader"};
    Child<SceneObject> _energyRequestTitle{"RequestTitle"};
    Child<SceneObject> _contentRequestPanel{"RequestContent"};
    Child<SceneObject> _helpButton{"HelpButton"};
    Child<SceneObject> _activeHelpPanel{"HelpActive"};
    Child<SceneObject> _inactiveHelpPanel{"HelpInactive"};
    Child<SceneObject> _backgroundRequestNormal{"RequestNormal"};
    Child<SceneObject> _backgroundRequestMe{"RequestMe"};
    Child<ButtonDelegate> _button{"Help"};
    Child<Label> _progressText{"Progress/Value"};
    Child<Label> _helpedText{"HelpedText"};
    Child<SceneObject> _backgroundUserStatusJoined{"StatusJoined"};
    Child<SceneObject> _backgroundUserStatusLeft{"StatusLeft"};
    Child<Label> _mainTextStatusPlain{"StatusText"};
    Child<Label> _requestingText{"RequestingText"};
    Child<Label> _receivedText{"ReceivedText"};
    Child<SceneObject> _energyIcon{"EnergyIcon"};
    Child<SceneObject> _diceIcon{"DiceIcon"};
    ChatEntryType _type = ChatEntryType::Simple;
};

/// The chat's list. It keeps the newest entry in sight, unless the player has scrolled up to read older ones.
class ChatEntryGroup final : public UIObservableGroupPooled<std::shared_ptr<ChatEntryViewData>> {
protected:
    /// Decides at once, by the entries as they were laid out before the change, and focuses once a frame however
    /// many lines arrive in it.
    void OnElementsAdded(CollectionChange change) override;
    void LateUpdate() override;

private:
    bool _focusNewest = false;
};

/// The field in which the player writes a line. It cuts a line that is too long, and says so.
struct ChatInputViewData : ObjectViewData {
    std::string Text;
};

class ChatInputView final : public ObjectUIView<ChatInputViewData> {
public:
    static constexpr const char* EventSendChatMessage = "SEND_MESSAGE";
    static constexpr const char* EventCloseChatPopup = "CLOSE_CHAT_POPUP";
    static constexpr const char* EventChatMessageChanged = "MESSAGE_CHANGED";

    void ShowAlertMessageTooLong();

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void OnTextChanged(const std::string& text);

    Child<TextInput> _input{"Input"};
    OptionalChild<Label> _output{"Output"};
    Child<ButtonDelegate> _send{"Send"};
    Child<ButtonDelegate> _cancel{"Cancel"};
    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamsSettings> _settings;
};

struct ChatScrollButtonViewData : ObjectViewData {
    SimpleUiButtonViewData ScrollDownButtonData;
    SimpleUiButtonViewData ScrollDonationsBottomButton;
    SimpleUiButtonViewData ScrollDonationsTopButton;
    std::string ScrollDonationsBottomText;
    std::string ScrollDonationsTopText;
};

/// The shortcuts to the newest entry and to the nearest pleas above and below that the player can still help.
class ChatScrollButtonView final : public ObjectUIView<ChatScrollButtonViewData> {
    void Render() override;

    Child<SimpleUiButton> _scrollDownButton{"ScrollDown"};
    Child<SimpleUiButton> _scrollDonationsBottomButton{"DonationsBelow"};
    Child<SimpleUiButton> _scrollDonationsTopButton{"DonationsAbove"};
    Child<Label> _scrollDonationsTopText{"DonationsAbove/Count"};
    Child<Label> _scrollDonationsBottomText{"DonationsBelow/Count"};
};

/// The notice that nobody has written yet.
class ChatEmptyView final : public ObjectUIView<ObjectViewData> {
    void Render() override {}
};

struct TeamChatRequestEnergyViewData : ObjectViewData {
    /// Server time from which the player may ask again.
    DateTime TimeLeft;
    bool BoardGameGroup = false;
};

/// The button that asks the team for lives, which counts its cooldown down once a second.
class TeamChatRequestEnergyView final : public ObjectUIView<TeamChatRequestEnergyViewData> {
public:
    static constexpr const char* EventRequestEnergyPressed = "REQUEST_ENERGY";

    void UpdateTimer();

private:
    void DoSetUp(IUIWindow& window) override;
    void Update() override;
    void Render() override;

    Child<Label> _timeLeft{"TimeLeft"};
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
    Child<ButtonDelegate> _button{"Button"};
    Child<Label> _activeTitle{"Active/Title"};
    Child<Label> _inactiveTitle{"Inactive/Title"};
    Child<SceneObject> _diceIcon{"DiceIcon"};
    Child<SceneObject> _energyIcon{"EnergyIcon"};
    int64_t _lastSecond = -1;
};

struct TeamChatHeaderViewData {
    std::string TeamName;
    ::TeamBadgeViewData TeamBadgeViewData;
    /// A finished text.
    std::string OnlineCount;
    bool Disabled = false;

    bool operator==(const TeamChatHeaderViewData&) const = default;
};

class TeamChatHeaderView final : public UIView<TeamChatHeaderViewData> {
public:
    /// The badge takes its record first.
    void SetState(const TeamChatHeaderViewData& state) override;

private:
    void Render() override;

    Child<Label> _teamName{"TeamName"};
    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<Label> _onlineCount{"OnlineCount"};
};

struct TeamChatDirectMessageViewData {
    /// Unread direct messages.
    int Notifications = 0;
    bool Disabled = false;

    bool operator==(const TeamChatDirectMessageViewData&) const = default;
};

class TeamChatDirectMessageView final : public UIView<TeamChatDirectMessageViewData> {
public:
    static constexpr const char* EventButtonPressed = "OPEN_DIRECT_MESSAGES";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button{"Button"};
    Child<Label> _notificationText{"Count"};
    Child<SceneObject> _notificationObject{"Notification"};
};

/// The whole chat panel. Its owner calls `UpdateState` for a scroll alone, and `Dirtied` for everything else.
struct TeamChatViewData {
    bool Initialized = false;
    TeamChatHeaderViewData HeaderViewData;
    /// Oldest first; new entries are appended.
    std::shared_ptr<ObservableCollection<std::shared_ptr<ChatEntryViewData>>> ChatEntryData;
    SimpleUiButtonViewData ChatButtonData;
    std::shared_ptr<ChatInputViewData> ChatInputViewData = std::make_shared<::ChatInputViewData>();
    std::shared_ptr<ObjectViewData> ChatEmptyViewData = std::make_shared<ObjectViewData>();
    std::shared_ptr<TeamChatRequestEnergyViewData> RequestEnergyButtonData =
        std::make_shared<TeamChatRequestEnergyViewData>();
    /// Jumps the list to the newest entry at the next update.
    bool ResetFocus = false;
    /// Scrolls the list to `MoveTo` at the next update.
    bool MoveToMode = false;
    int MoveTo = 0;
    std::shared_ptr<ObjectViewData> BigLoaderViewData = std::make_shared<ObjectViewData>();
    std::shared_ptr<ObjectViewData> MessageLoaderData = std::make_shared<ObjectViewData>();
    std::shared_ptr<ChatScrollButtonViewData> ScrollButtonData = std::make_shared<ChatScrollButtonViewData>();
    TeamChatDirectMessageViewData DirectMessageData;
    std::shared_ptr<ObjectViewData> RequestingEnergyLoader = std::make_shared<ObjectViewData>();
    Event<> Dirtied;
    Event<> UpdateState;
};

class TeamChatView final : public ObjectUIView<TeamChatViewData> {
public:
    /// Binds the list to the entries, and shows the newest.
    void Initialize();
    Child<ChatEntryGroup> EntryGroup{"Entries"};

private:
    void UpdateState() override;
    void Render() override;

    Child<TeamChatHeaderView> _headerView{"Header"};
    Child<SimpleUiButton> _chatButton{"ChatButton"};
    Child<ChatScrollButtonView> _chatScrollButtonView{"ScrollButtons"};
    Child<ChatInputView> _chatInputView{"ChatInput"};
    Child<TeamChatRequestEnergyView> _requestEnergyButton{"RequestEnergy"};
    Child<ChatEmptyView> _chatEmptyView{"Empty"};
    Child<LoaderView> _bigLoader{"BigLoader"};
    Child<EmptyObjectView> _messageLoader{"MessageLoader"};
    Child<TeamChatDirectMessageView> _directMessageView{"DirectMessages"};
    Child<LoaderView> _requestingEnergyLoader{"RequestingLoader"};
    bool _initialize = true;
};

/// A line alone, for a layout that draws lines and pleas with views of their own.
struct ChatMessageEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::string Message;
    std::string TimeAgo;
    bool ShowTime = false;
    bool MyMessage = false;
    bool SimpleMessage = false;
};

class ChatMessageEntryView final : public ObjectUIView<ChatMessageEntryViewData>,
                                   public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
    void Render() override;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Image> _playerImage{"Picture"};
    Child<Label> _playerName{"Name"};
    Child<Label> _messageText{"Message"};
    Child<Label> _timeSent{"TimeSent"};
    Child<SceneObject> _timeSentObject{"TimeSentObject"};
    Child<SceneObject> _backgroundNormal{"Normal"};
    Child<SceneObject> _backgroundMe{"Me"};
    Child<SceneObject> _playerPanel{"PlayerPanel"};
    Child<SceneObject> _contentPanel{"Content"};
    Inject<FbImageLoader> _fbImageLoader;
    Inject<GameSettingsSettings> _gameSettings;
};

/// A plea alone, for such a layout.
struct ChatRequestEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::string ProgressText;
    float ProgressValue = 0;
    bool Full = false;
    std::string TimeAgo;
    bool ShowTime = false;
    bool MyMessage = false;
};

class ChatRequestEntryView final : public ObjectUIView<ChatRequestEntryViewData>,
                                   public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    static constexpr const char* EventDonateEnergyPressed = "DONATE_ENERGY";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Image> _playerImage{"Picture"};
    Child<Label> _playerName{"Name"};
    Child<Label> _progressText{"Progress/Value"};
    Child<Image> _progress{"Progress/Fill"};
    Child<Label> _timeSent{"TimeSent"};
    Child<SceneObject> _timeSentObject{"TimeSentObject"};
    Child<SceneObject> _backgroundNormal{"Normal"};
    Child<SceneObject> _backgroundMe{"Me"};
    Child<ButtonDelegate> _button{"Help"};
    Inject<FbImageLoader> _fbImageLoader;
    Inject<GameSettingsSettings> _gameSettings;
};
