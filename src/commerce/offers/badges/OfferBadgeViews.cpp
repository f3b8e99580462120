/*
 * Draws the offers' badges and keeps their countdowns running. `Render` applies a new state, while
 * `Update` refreshes the time through the shared `BadgeCountdown`. The simple badge also requests
 * its theme's picture and shows a default until `OnRetrieved` brings it.
 */
#include "commerce/offers/badges/OfferBadgeViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(SpecialOfferButton);
REGISTER_COMPONENT(SpecialOfferButtonView);
REGISTER_COMPONENT(SpecialOfferButtonGroupView);
REGISTER_COMPONENT(SpecialOfferTierBadgeView);
REGISTER_COMPONENT(OutOfOfferBadgeView);

void BadgeCountdown::Update(DateTime timeEnd) {
    // The exchange stores the new second while it compares, so later calls within that second
    // leave the label alone. A changed end time therefore shows at the next second.
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        _timeLeftText->SetText(DateTimeExtensions::ToShortTimeString(Countdown::Left(timeEnd)));
}

void SpecialOfferButton::Render() {
    _infoBubble->SetState(State.InfoBubbleViewData);
    if (State.InfoBubbleViewData)
        State.InfoBubbleViewData->Dirtied.Invoke();
    // A new state with the same theme, such as one with a later end, keeps the picture and sends
    // no second request.
    if (std::exchange(_theme, State.Theme) == State.Theme)
        return;
    // Brings back the default, so the old theme's picture does not stay up while the new one
    // loads.
    ShowPicture(nullptr);
    _kilnObjectLoader->RequestAsync(
        ObjectStorageAddress::SpecialOfferTitle(_theme, Localization::Instance().LanguageId), QueuePriority::High,
        this);
}

void SpecialOfferButton::OnRetrieved(const KilnObjects& value, const ObjectStorageAddress& key, CacheResult) {
    // The theme may have changed since the request, so an answer for another title is ignored.
    if (key == ObjectStorageAddress::SpecialOfferTitle(_theme, Localization::Instance().LanguageId))
        ShowPicture(value.GetAsset(AssetKind::Sprite, "badge"));
}

void SpecialOfferButton::ShowPicture(const BundleAsset* picture) {
    _defaultImage->SetActive(!picture);
    _loadedImage->SetSprite(picture ? picture->Picture : nullptr);
}

void SpecialOfferButton::Update() {
    UIView::Update();
    _countdown.Update(State.TimeEnd);
    if (State.TimeEnd <= ServerTime::Now())
        Object().SetActive(false);
}

void SpecialOfferButtonView::Render() {
    // Without a badge from `Show` there is nothing to give the state to.
    if (SpecialOfferButton* badge = _badges.Show(State.Badge.BlueprintId, Object(), *FindWindow()))
        badge->SetState(State.Badge);
}

void SpecialOfferTierBadgeView::Render() {
    _title->SetText(State.Theme.LocalizedTitle());
    // `color` is read only if the conversion succeeds; otherwise the disc keeps the colour it had.
    if (Color color; Markup::Convert(State.Theme.BadgeColor, color))
        _iconBackground->SetColor(color);
}

void SpecialOfferTierBadgeView::Update() {
    UIView::Update();
    // Only the text changes here: unlike `SpecialOfferButton`, this badge does not hide itself
    // when the time is up.
    _countdown.Update(State.TimeEnd);
}

void OutOfOfferBadgeView::Update() {
    UIView::Update();
    _countdown.Update(State.TimeEnd);
}
