#pragma once

#include "data/profile/DmRecords.h"
#include "shell/players/UserFrameView.h"
#include "social/teams/dm/DebugInputButtonView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

#include <memory>

class CanvasGroup;
class DirectMessageService;
class Image;
class Label;
class Library;
class UiOrchestrator;
class UserData;
class UserFrames;

// The windows that write to one player or to the whole team, and that choose a gift for a player.

/// One of the player's own items that can go as a gift, or an empty place in its row.
struct SendGiftItemViewData {
    std::string Amount;
    bool IsEmpty = false;
    bool HaveButton = false;
    /// Sent to this player too recently: a grey button, and a picture without colour.
    bool CantSend = false;
    SendGiftType Type = SendGiftType::None;
    int Target = 0;
    int SubTarget = 0;
    bool Disabled = false;

    bool operator==(const SendGiftItemViewData&) const = default;
};

class SendGiftItemView final : public UIView<SendGiftItemViewData> {
public:
    static constexpr const char* EventSend = "CLICKED_ON_ITEM_SEND";

private:
    void Render() override;

    Child<SceneObject> _visuals{"Visuals"};
    Child<CanvasGroup> _look{"Look"};
    Child<Label> _amount{"Amount"};
    Child<Image> _icon{"Icon"};
    Child<SceneObject> _send{"Send"};
    Child<SceneObject> _greyed{"Greyed"};
    Inject<struct BingoEventSettings> _bingoSettings;
};

class SendGiftItemGroupRow final : public UIGroupView<SendGiftItemViewData> {};

/// A section's title, or a row of items.
struct SendGiftItemRowViewData {
    std::vector<SendGiftItemViewData> Entries;
    std::string Title;
    std::string InfoString;
    bool IsTitle = false;

    bool operator==(const SendGiftItemRowViewData&) const = default;
};

class SendGiftItemRow final : public UIView<SendGiftItemRowViewData> {
public:
    static constexpr int Slots = 3;

private:
    void Render() override;

    Child<SceneObject> _titlePart{"TitlePart"};
    Child<Label> _title{"Title"};
    Child<Label> _info{"Info"};
    Child<SendGiftItemGroupRow> _entries{"Entries"};
};

class SendGiftItemGroup final : public UIGroupViewPooled<SendGiftItemRowViewData> {};

// Writing to one player.

struct DirectMessageSendWindowViewData {
    DebugInputButtonViewData InputButtonViewData{.EventName = "MESSAGE_SEND"};
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    SimpleUiTextViewData UserName;
};

class DirectMessageSendWindow final
    : public WiredWindow<class DirectMessageSendController, DirectMessageSendWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<DebugInputButtonView> _inputButtonView{"Writer"};
    Child<UserFrameView> _userFrameView;
    Child<SimpleUiTextAlt> _userName{"UserName"};
};

class DirectMessageSendController final : public WiredController<DirectMessageSendWindowViewData> {
public:
    static constexpr const char* EventSendPressed = "MESSAGE_SEND";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DirectMessageSend; }
    /// A `shared_ptr<UserData>`; anything else closes the window.
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnSendPressed(const DebugInputButtonViewData& input);
    void OnSent(bool sent);

    Inject<UiOrchestrator> _orchestrator;
    Inject<DirectMessageService> _messageService;
    Inject<UserFrames> _userFrames;

    std::shared_ptr<UserData> _user;
    bool _inProgress = false;
    DirectMessageSendWindowViewData _state;
};

// Writing to the whole team, for its owner.

struct DirectMessageTeamSendWindowViewData {
    DebugInputButtonViewData InputButtonViewData{.EventName = "MESSAGE_SEND"};
};

class DirectMessageTeamSendWindow final
    : public WiredWindow<class DirectMessageTeamSendController, DirectMessageTeamSendWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<DebugInputButtonView> _inputButtonView{"Writer"};
};

class DirectMessageTeamSendController final : public WiredController<DirectMessageTeamSendWindowViewData> {
public:
    static constexpr const char* EventSendPressed = "MESSAGE_SEND";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DirectMessageTeamSend; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnSendPressed(const DebugInputButtonViewData& input);
    void OnSent(bool sent);

    Inject<UiOrchestrator> _orchestrator;
    Inject<DirectMessageService> _messageService;
    Inject<Library> _data;

    /// One message at a time: a second press while it travels sends nothing.
    bool _inProgress = false;
    DirectMessageTeamSendWindowViewData _state;
};

// Choosing a gift for a player.

struct DirectMessageGiftWindowViewData {
    std::vector<SendGiftItemRowViewData> GiftData;
};

class DirectMessageGiftWindow final
    : public WiredWindow<class DirectMessageGiftController, DirectMessageGiftWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SendGiftItemGroup> _giftViewGroup;
    Child<SceneObject> _noGifts{"NoGifts"};
};

class DirectMessageGiftController final : public WiredController<DirectMessageGiftWindowViewData> {
public:
    /// Items in a row.
    static constexpr int COUNT_IN_ROW = SendGiftItemRow::Slots;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DirectMessageGift; }
    /// A `shared_ptr<UserData>`; anything else closes the window.
    void Open(const std::any& parameters) override;

private:
    struct Held {
        int Id = 0;
        int Amount = 0;
    };

    void OnWindowBound() override;
    void OnOpen() override;
    void AddBingoRows();
    void AddSupplyRows();
    /// A title row, then rows of `COUNT_IN_ROW`, the last perhaps shorter.
    void AddRows(std::string title, const std::vector<SendGiftItemViewData>& entries);
    void OnSendItemClicked(const SendGiftItemViewData& entry);
    void OnGiftSent(bool sent, SendGiftItemViewData entry, std::string recipient, std::string gifts);

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<DirectMessageService> _messageService;
    Inject<struct BingoEventSettings> _bingoSettings;

    std::shared_ptr<UserData> _user;
    bool _sendingInProgress = false;
    DirectMessageGiftWindowViewData _state;
};
