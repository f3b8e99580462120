#pragma once

#include "assets/game/AssetReferenceAddress.h"
#include "assets/game/ObjectStorageAddress.h"
#include "assets/game/SpriteSheetAddress.h"
#include "engine/render/Sprite.h"
#include "shell/PlayroomRoom.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/InfoBubbles.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

class Image;
class KilnStoreView;
class Label;
class PlayroomController;

enum class PlayroomEvent { None = 0, Building = 1 };
enum class FreeGiftType { None = 0, Daily = 1 };

/// A room that opens a window of its own.
struct PlayroomClickableViewData {
    static constexpr const char* EventSelected = "PLAYROOM SELECTED";

    bool Disabled = false;
    SimpleUiTextViewData NotificationData{"", true};
    /// A check mark in place of the notification.
    bool CheckboxNotificationEnabled = false;
    PlayroomRoom Room = PlayroomRoom::BoardGame;
    bool Unlocked = false;
    SimpleInfoBubbleViewData InfoBubbleData{"", true};
    AssetReferenceAddress BackgroundSpriteSheetAddress;
    std::string Title;
    bool InfoTextActive = false;
    std::string InfoText;

    bool operator==(const PlayroomClickableViewData&) const = default;
};

struct PlayroomGiftItemViewData {
    SpritePtr Icon;
    std::string Amount;

    bool operator==(const PlayroomGiftItemViewData&) const = default;
};

/// The daily gift. The controller changes it in place once a second.
struct PlayroomGiftViewData : ObjectViewData {
    static constexpr const char* EventPressed = "GIFT PRESSED";

    FreeGiftType GiftType = FreeGiftType::None;
    std::vector<PlayroomGiftItemViewData> GiftItems;
    SimpleUiTextViewData NotificationData{"", true};
    /// Empty while the gift can be collected.
    std::string TimeLeft;
    bool Available = false;
    bool Unlocked = false;
    SimpleInfoBubbleViewData InfoBubbleData{"", true};
    AssetReferenceAddress BackgroundSpriteSheetAddress;
    std::string Title;
};

/// A room that a running event of the playroom brings.
struct PlayroomEventViewData : ObjectViewData {
    static constexpr const char* EventPressed = "EVENT PRESSED";

    SimpleUiTextViewData NotificationData{"!", true};
    std::shared_ptr<SimpleUiTimerViewData> Timer = std::make_shared<SimpleUiTimerViewData>();
    std::string Title;
    PlayroomEvent EventType = PlayroomEvent::None;
    ObjectStorageAddress KilnStoreViewData;
    bool ShowGiftNotification = false;
    bool Unlocked = false;
};

struct PlayroomMarketplaceViewData {
    static constexpr const char* EventPressed = "MARKETPLACE PRESSED";

    bool Disabled = false;
    std::string TimeLeft;
    bool BucksAvailable = false;
    int64_t Bucks = 0;
    SimpleUiTextViewData NotificationData{"!", true};
    AssetReferenceAddress BackgroundSpriteSheetAddress;

    bool operator==(const PlayroomMarketplaceViewData&) const = default;
};

/// One tile of the list. Each room uses one of the four parts, and carries the others disabled.
struct PlayroomItemViewData {
    PlayroomClickableViewData ClickableData{.Disabled = true};
    std::shared_ptr<PlayroomGiftViewData> GiftData = Disabled<PlayroomGiftViewData>();
    std::shared_ptr<PlayroomEventViewData> EventData = Disabled<PlayroomEventViewData>();
    PlayroomMarketplaceViewData MarketplaceData{.Disabled = true};

    bool operator==(const PlayroomItemViewData&) const = default;

private:
    template <class T>
    static std::shared_ptr<T> Disabled() {
        auto part = std::make_shared<T>();
        part->Disabled = true;
        return part;
    }
};

struct PlayroomWindowViewData {
    std::vector<PlayroomItemViewData> Playrooms;
    /// The tutorial holds the list on one room.
    bool LockGroup = false;
    /// The entry to scroll to.
    int FocusOn = 0;
};

/// Shared by the room's parts: the banner from the "playroom" atlas, grey while the room is locked. Until the atlas
/// is open the banner keeps the picture it has.
class PlayroomBanner {
protected:
    void ShowBanner(Image& image, const AssetReferenceAddress& address, bool grey);

private:
    Async<> LoadBanner(Ref<Image> image, AssetReferenceAddress address);

    Async<> _loading;
};

class PlayroomClickableView final : public UIView<PlayroomClickableViewData>, PlayroomBanner {
    void Render() override;

    Child<Image> _background{"Banner"};
    Child<Label> _title{"Title"};
    Child<SceneObject> _lock{"Lock"};
    Child<SimpleInfoBubble> _infoBubble{"Info"};
    Child<SimpleUiText> _notificationView{"Notification"};
    Child<SceneObject> _checkboxNotification{"Check"};
    Child<SceneObject> _infoTextContainer{"InfoTextContainer"};
    Child<Label> _infoText{"InfoTextContainer/Value"};
};

class PlayroomGiftItem final : public UIView<PlayroomGiftItemViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

class PlayroomGiftGroup final : public UIGroupView<PlayroomGiftItemViewData> {};

class PlayroomGiftView final : public ObjectUIView<PlayroomGiftViewData>, PlayroomBanner {
    void Render() override;

    Child<Image> _background{"Banner"};
    Child<Label> _title{"Title"};
    Child<PlayroomGiftGroup> _giftGroup{"Gifts"};
    Child<SimpleUiText> _notificationView{"Notification"};
    Child<SceneObject> _timeLeftBackground{"TimeLeftPill"};
    Child<Label> _timeLeft{"TimeLeft"};
    Child<SceneObject> _button{"Collect"};
    Child<SceneObject> _buttonActive{"Collect/Active"};
    Child<SceneObject> _buttonInactive{"Inactive"};
    Child<SceneObject> _lock{"Lock"};
    Child<SimpleInfoBubble> _infoBubble{"Info"};
};

class PlayroomEventView final : public ObjectUIView<PlayroomEventViewData> {
    void Render() override;

    Child<SimpleUiText> _notificationView{"Notification"};
    Child<SimpleUiTimer> _timeLeft{"Timer"};
    Child<Label> _title{"Title"};
    Child<KilnStoreView> _storeView{"Picture"};
    OptionalChild<Image> _background{"Picture"};
    Child<SceneObject> _giftNotification{"GiftNotification"};
    Child<SceneObject> _lock{"Lock"};
};

class PlayroomMarketplaceView final : public UIView<PlayroomMarketplaceViewData>, PlayroomBanner {
    void Render() override;

    Child<Image> _background{"Banner"};
    Child<SceneObject> _restockContainer{"RestockPill"};
    Child<Label> _restockTimer{"Restock"};
    Child<SceneObject> _bucksContainter{"BucksPill"};
    Child<Label> _bucksCounter{"BucksPill/Value"};
    Child<SimpleUiText> _notificationView{"Notification"};
};

/// Draws nothing itself: it hands each part to its view, which hides while its part is disabled.
class PlayroomItemView final : public UIView<PlayroomItemViewData> {
    void Render() override;

    Child<PlayroomClickableView> _clickableView;
    Child<PlayroomGiftView> _giftView;
    Child<PlayroomEventView> _eventView;
    Child<PlayroomMarketplaceView> _marketplaceView;
};

class PlayroomItemGroup final : public UIPooledGroupViewBase<PlayroomItemViewData> {
public:
    /// Keeps the place in the list; the window then focuses it.
    void SetState(const std::vector<PlayroomItemViewData>& states) override;
    void SetBlockScroll(bool block) { Settings.InActiveBlockScroll = block; }
};

/// The fifth section of the main screen: a list of rooms, one for each side feature.
class PlayroomWindow final : public WiredWindow<PlayroomController, PlayroomWindowViewData>, public IIsFocused {
public:
    /// Shows what the rooms say now, and leaves the list where the player has scrolled it.
    void RefreshRooms(const std::vector<PlayroomItemViewData>& rooms) { _group->SetState(rooms); }

private:
    void SetState(const ViewData& state) override;

    Child<PlayroomItemGroup> _group{"Rooms"};
};
