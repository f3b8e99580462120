#pragma once

#include "data/profile/DmRecords.h"
#include "engine/scene/Child.h"
#include "shell/players/UserFrameView.h"
#include "ui/lists/UIObservableGroupPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;

/// One gift of a received message.
struct DirectMessageHistoryGiftItemViewData {
    bool Disabled = false;
    /// The gift's `Target`.
    int Id = 0;
    SendGiftType Type = SendGiftType::None;
    /// The theme of a supply.
    int Theme = 0;

    bool operator==(const DirectMessageHistoryGiftItemViewData&) const = default;
};

class DirectMessageHistoryGiftItemView final : public UIView<DirectMessageHistoryGiftItemViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Inject<struct BingoEventSettings> _bingoSettings;
};

class DirectMessageHistoryGiftGroup final : public UIGroupView<DirectMessageHistoryGiftItemViewData> {};

/// The gift part of a message: to collect within a day.
struct DirectMessageHistoryGiftViewData : ObjectViewData {
    /// The message's id.
    int64_t Id = 0;
    std::string Title;
    bool Collected = false;
    SimpleUiTextViewData ClaimedData;
    SimpleUiTextViewData ExpireData;
    std::vector<DirectMessageHistoryGiftItemViewData> GiftItemData;
};

class DirectMessageHistoryGiftView final : public ObjectUIView<DirectMessageHistoryGiftViewData> {
public:
    static constexpr const char* EventCollectPressed = "COLLECT_GIFT";

private:
    void Render() override;

    Child<DirectMessageHistoryGiftGroup> _giftGroup{"Gifts"};
    Child<Label> _title{"Title"};
    Child<SimpleUiText> _claimedText{"Claimed"};
    Child<SimpleUiText> _expireText{"Expires"};
    Child<SceneObject> _collectButton{"Collect"};
};

struct DirectMessageHistoryMessageViewData : ObjectViewData {
    std::string Message;
};

/// What a player wrote, shown as it stands, never as markup.
class DirectMessageHistoryMessageView final : public ObjectUIView<DirectMessageHistoryMessageViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Label> _message{"Message"};
};

/// A received message, or an invitation into another team.
struct DirectMessageHistoryViewData : ObjectViewData {
    bool InviteMode = false;
    int64_t InviteTeamId = 0;
    int64_t InviteId = 0;
    /// The sender's name is not known yet, or an accepted invitation is under way.
    bool Loading = false;
    std::string UserName;
    std::string UserId;
    /// Unix seconds.
    int64_t ReceivedTime = 0;
    std::string TimeAgo;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    std::shared_ptr<DirectMessageHistoryMessageViewData> MessageData =
        std::make_shared<DirectMessageHistoryMessageViewData>();
    std::shared_ptr<DirectMessageHistoryGiftViewData> GiftData = std::make_shared<DirectMessageHistoryGiftViewData>();
};

using DirectMessageHistoryEntryPtr = std::shared_ptr<DirectMessageHistoryViewData>;

class DirectMessageHistoryView final : public ObjectUIView<DirectMessageHistoryViewData> {
public:
    static constexpr const char* EventReplyPressed = "REPLY_PRESSED";
    static constexpr const char* EventAcceptPressed = "ACCEPT_PRESSED";
    static constexpr const char* EventRejectPressed = "REJECT_PRESSED";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _userFrameView;
    Child<Label> _playerName{"Name"};
    Child<Label> _timeAgo{"TimeAgo"};
    Child<SceneObject> _replyButton{"Reply"};
    Child<SceneObject> _acceptButton{"Accept"};
    Child<SceneObject> _rejectButton{"Reject"};
    Child<DirectMessageHistoryMessageView> _messageView;
    Child<DirectMessageHistoryGiftView> _giftView;
    Child<SceneObject> _loader{"Loader"};
    Child<SceneObject> _inviteMark{"InviteMark"};
};

/// Newest first. When the oldest row is in sight, or the list is short or new, it shows the oldest after a change.
class DirectMessageHistoryGroup final : public UIObservableGroupPooled<DirectMessageHistoryEntryPtr> {
protected:
    void OnElementsAdded(CollectionChange change) override;
};

struct DirectMessageHistoryWindowViewData {
    std::shared_ptr<ObservableCollection<DirectMessageHistoryEntryPtr>> HistoryEntryData;
    EmptyViewViewData NoMessagesData;
    SimpleUiButtonViewData LeaderMessageButtonData{"MESSAGE_ALL", true};
};

class DirectMessageHistoryWindow final
    : public WiredWindow<class DirectMessageHistoryController, DirectMessageHistoryWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<DirectMessageHistoryGroup> _historyGroup;
    Child<EmptyView> _noMessages{"NoMessages"};
    Child<SimpleUiButton> _leaderMessageButton{"MessageAll"};
};
