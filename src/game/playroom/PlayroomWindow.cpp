/*
 * Draws the playroom from the view data the controller prepares. The window passes the rooms to a
 * group, whose item views each hand the four parts of a room to a clickable, gift, event and
 * marketplace view. Those views copy texts and flags to their widgets and make no decisions about
 * progress. Banners go through a shared helper that uses a sprite already in the atlas or loads it
 * in the background.
 */
#include "game/playroom/PlayroomWindow.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/playroom/PlayroomController.h"
#include "ui/assetviews/KilnStoreView.h"

REGISTER_COMPONENT(PlayroomClickableView);
REGISTER_COMPONENT(PlayroomGiftItem);
REGISTER_COMPONENT(PlayroomGiftGroup);
REGISTER_COMPONENT(PlayroomGiftView);
REGISTER_COMPONENT(PlayroomEventView);
REGISTER_COMPONENT(PlayroomMarketplaceView);
REGISTER_COMPONENT(PlayroomItemView);
REGISTER_COMPONENT(PlayroomItemGroup);
REGISTER_COMPONENT(PlayroomWindow);

void PlayroomBanner::ShowBanner(Image& image, const AssetReferenceAddress& address, bool grey) {
    image.SetGrey(grey);
    // Views are rendered again with new data, so a load still running for an earlier address has
    // to be stopped. Otherwise its sprite could arrive late and replace the right one.
    _loading.Cancel();
    if (SpritePtr sprite = CataloguedSpriteAtlasRefHolder::GetSpriteFromAtlas(address))
        image.SetSprite(std::move(sprite));
    else
        _loading = LoadBanner(Ref<Image>(image), address);
}

// The address is taken by value and the image as a Ref because both are used after the wait, when
// the caller has long returned. If the image is gone or no sprite was found, nothing is set and
// the previous picture stays.
Async<> PlayroomBanner::LoadBanner(Ref<Image> image, AssetReferenceAddress address) {
    SpritePtr sprite = co_await CataloguedSpriteAtlasRefHolder::LoadSprite(address);
    if (sprite && image)
        image->SetSprite(std::move(sprite));
}

void PlayroomClickableView::Render() {
    ShowBanner(*_background, State.BackgroundSpriteSheetAddress, !State.Unlocked);
    _lock->SetActive(!State.Unlocked);
    _infoBubble->SetState(State.InfoBubbleData);
    // The checkbox and the badge exclude each other: with the checkbox on, the badge is switched
    // off and its data is not applied.
    if (State.CheckboxNotificationEnabled)
        _notificationView->SetActive(false);
    else
        _notificationView->SetState(State.NotificationData);
    _checkboxNotification->SetActive(State.CheckboxNotificationEnabled);
    _title->SetText(State.Title);
    _infoTextContainer->SetActive(State.InfoTextActive);
    _infoText->SetText(State.InfoText);
}

void PlayroomGiftItem::Render() {
    _icon->SetSprite(State.Icon);
    _amount->SetText(State.Amount);
}

void PlayroomGiftView::Render() {
    // The banner is in color only when the gift is both unlocked and ready to collect.
    ShowBanner(*_background, State->BackgroundSpriteSheetAddress, !(State->Available && State->Unlocked));
    _title->SetText(State->Title);
    _giftGroup->SetState(State->GiftItems);
    _notificationView->SetState(State->NotificationData);
    _timeLeft->SetText(State->TimeLeft);
    _timeLeftBackground->SetActive(!State->TimeLeft.empty());
    _button->SetActive(State->Available);
    _buttonActive->SetActive(State->Available && State->Unlocked);
    _buttonInactive->SetActive(!State->Available && !State->Unlocked);
    _lock->SetActive(!State->Unlocked);
    _infoBubble->SetState(State->InfoBubbleData);
}

void PlayroomEventView::Render() {
    _notificationView->SetState(State->NotificationData);
    // The timer is passed as a shared object, so the controller can change its text every second
    // without this view rendering again.
    _timeLeft->SetState(State->Timer);
    _title->SetText(State->Title);
    _storeView->SetState({State->KilnStoreViewData});
    _giftNotification->SetActive(State->ShowGiftNotification);
    _lock->SetActive(!State->Unlocked);
    if (_background)
        _background->SetGrey(!State->Unlocked);
}

void PlayroomMarketplaceView::Render() {
    // The marketplace is never greyed, since its view data has no lock to show here.
    ShowBanner(*_background, State.BackgroundSpriteSheetAddress, false);
    _restockContainer->SetActive(!State.TimeLeft.empty());
    _restockTimer->SetText(State.TimeLeft);
    _bucksContainter->SetActive(State.BucksAvailable);
    _bucksCounter->SetText(NumberExtensions::PrettyString(State.Bucks, 1000));
    _notificationView->SetState(State.NotificationData);
}

// All four parts are passed on for every room, including those the room does not use.
void PlayroomItemView::Render() {
    _clickableView->SetState(State.ClickableData);
    _giftView->SetState(State.GiftData);
    _eventView->SetState(State.EventData);
    _marketplaceView->SetState(State.MarketplaceData);
}

// The copy is stored before Rebind, which works from States.
void PlayroomItemGroup::SetState(const std::vector<PlayroomItemViewData>& states) {
    States = states;
    Rebind();
}

// The list goes first because FocusOn is an index into the new rooms. LockGroup then decides
// whether the player can scroll away from that entry.
void PlayroomWindow::SetState(const ViewData& state) {
    _group->SetState(state.Playrooms);
    _group->Focus(state.FocusOn);
    _group->SetBlockScroll(state.LockGroup);
}
