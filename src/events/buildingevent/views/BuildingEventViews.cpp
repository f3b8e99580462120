/*
 * Draws the pieces that the building event's windows share: backgrounds, buildings, locations,
 * supplies, rewards and rarity stars. Some views wait for an asset: Show puts its sprites in and
 * Unshow takes them out again. The others spread their State over their children in Render,
 * setting an object and its counterpart from the same flag so that nothing of an earlier state is
 * left standing. In a few places a missing value means leaving things alone, as with a size of
 * zero, an empty reward item or a star that cannot be loaded.
 */
#include "events/buildingevent/views/BuildingEventViews.h"

#include "assets/game/SpriteSheetResourceLoader.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/rewards/EventRewardRows.h"
#include <algorithm>

REGISTER_COMPONENT(BuildingEventBackgroundView);
REGISTER_COMPONENT(BuildingEventBuildingIconView);
REGISTER_COMPONENT(BuildingEvenBuildingUiView);
REGISTER_COMPONENT(BuildingEventSupplyUiView);
REGISTER_COMPONENT(BuildingEventLocationView);
REGISTER_COMPONENT(BuildingEventLocationGroup);
REGISTER_COMPONENT(BuildingEventBuildingView);
REGISTER_COMPONENT(BuildingEventBuildingGroup);
REGISTER_COMPONENT(EventGrandRewardView);
REGISTER_COMPONENT(EventFreeRewardView);
REGISTER_COMPONENT(SpecialRewardPanelView);
REGISTER_COMPONENT(SpecialRewardItem);
REGISTER_COMPONENT(SpecialRewardItemGroup);
REGISTER_COMPONENT(BuildingEventHeaderView);
REGISTER_COMPONENT(SupplyRarityView);

namespace BuildingEventPictures {

std::string Supply(int supply) {
    // The number is held between 1 and 11, so 0 gives supply_1 and 15 gives supply_11 instead of a
    // name outside that range.
    return Format("buildingevent/supply_{}", std::clamp(supply, 1, 11));
}

KilnStoreViewData Event(int theme) {
    // Only the subtarget varies, so the picture depends on the theme alone.
    return {{.Type = ObjectStorageType::Event, .Target = 44, .Subtarget = theme}};
}

} // namespace BuildingEventPictures

namespace {

void Place(SceneObject& object, Vec2 position, Vec2 size) {
    // A size without extent counts as no placement, and the object keeps the position as well as
    // the size that it had. A size of 120 by 0 changes nothing.
    if (size.X <= 0 || size.Y <= 0)
        return;
    object.SetAnchoredPosition(position);
    object.SetSize(size);
}

} // namespace

void BuildingEventBackgroundView::Show(const BuildingEventBackgroundAsset& asset) {
    _top->SetSprite(asset.Top);
    _bottom->SetSprite(asset.Bottom);
}

void BuildingEventBackgroundView::Unshow() {
    // Takes the sprites out so that the images do not go on pointing into an asset that is no
    // longer shown.
    _top->SetSprite(nullptr);
    _bottom->SetSprite(nullptr);
}

void BuildingEventBuildingIconView::Show(const BuildingEventBuildingAsset& asset) {
    // The spinner is optional and is tested here and in Unshow; the icon has to be there.
    if (_spinner)
        _spinner->SetActive(false);
    _icon->SetSprite(asset.Sprite);
    // An upgrade of 0 is drawn grey, any other in colour.
    _icon->SetGrey(State.Building.Upgrade == 0);
    _icon->SetEnabled(true);
}

void BuildingEventBuildingIconView::Unshow() {
    // Reverses the order of Show: the icon goes off before it loses its sprite, and comes on only
    // after it has one, so it is not drawn empty.
    _icon->SetEnabled(false);
    _icon->SetSprite(nullptr);
    if (_spinner)
        _spinner->SetActive(true);
}

void BuildingEvenBuildingUiView::Show(const BuildingInfoAsset& asset) {
    _icon->SetSprite(asset.Sprite);
}

void BuildingEvenBuildingUiView::Unshow() {
    _icon->SetSprite(nullptr);
}

void BuildingEventSupplyUiView::Show(const BuildingSupplyAsset& asset) {
    _icon->SetSprite(asset.Sprite);
}

void BuildingEventSupplyUiView::Unshow() {
    _icon->SetSprite(nullptr);
}

void BuildingEventSupplyUiView::OnDisable() {
    // By default the picture is given up as soon as the view is disabled. With the flag set it
    // survives that and waits for an Unload, as the toolbox claim does when its window closes.
    if (!State.ReturnReferenceOnWindowClosing)
        ClearAndReset();
}

void BuildingEventLocationView::Render() {
    Place(Object(), State.LocationPosition.MainPosition, State.LocationPosition.MainSize);
    _rewards->SetState(State.LocationRewards);
    _store->SetState(State.KilnStoreViewData);
    _name->SetText(State.LocationName);
    _done->SetActive(State.Completed);
    // Four objects follow Locked, three directly and one reversed, so the locked and the unlocked
    // top do not show together.
    _lock->SetActive(State.Locked);
    _topLocked->SetActive(State.Locked);
    _rewardLocked->SetActive(State.Locked);
    _topUnlocked->SetActive(!State.Locked);
    const BuildingEventLocationPosition& at = State.LocationPosition;
    Place(_iconStore->Object(), at.IconPosition, at.IconSize);
    // The rewards and the lock have a position but no size, so they bypass Place and are moved
    // even when the data holds only defaults.
    _rewards->Object().SetAnchoredPosition(at.RewardPosition);
    _lock->SetAnchoredPosition(at.LockPosition);
    _iconStore->SetState(State.IconStoreViewData);
    _icon->SetGrey(State.Locked);
    _notification->SetActive(State.HasNotification);
    // The rays mark a location that is open and still unfinished; being completed or locked is
    // each enough to turn them off.
    _rays->SetActive(!State.Completed && !State.Locked);
    _pointer->SetActive(!State.Pointer.Disabled);
}

void BuildingEventBuildingView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    // Render does not touch the icon's state, only its placement, so the building has to be handed
    // over here.
    _icon->SetState({newState.Building});
}

void BuildingEventBuildingView::Render() {
    Place(Object(), State.BuildingPosition.MainPosition, State.BuildingPosition.MainSize);
    // The place among the siblings comes from the data, not from the order in which the views were
    // created.
    Object().SetSiblingIndex(State.BuildingPosition.OrderInLayer);
    Place(_icon->Object(), State.BuildingPosition.IconPosition, State.BuildingPosition.IconSize);
    _rewards->Object().SetAnchoredPosition(State.RewardPosition.Position);
    _rewards->SetState(State.LocationRewards);
    _notification->SetState(State.NotificationData);
    // Once a building has told of something, it keeps bouncing.
    if (!State.NotificationData.Disabled)
        _animator->SetBool("Claimable", true);
    _name->SetText(State.BuildingName);
    _canBuild->SetActive(State.CanBuild);
    _cannotBuild->SetActive(!State.CanBuild);
    _built->SetActive(State.IsBuilt);
    _notBuilt->SetActive(!State.IsBuilt);
    _pointer->SetActive(!State.Pointer.Disabled);
}

void EventGrandRewardView::Render() {
    _rewards->SetState(State.Rewards);
    _store->SetState(State.KilnStoreViewData);
    // Once the last level is completed, the title makes way for the completed mark and the
    // overlay. The title's text is still set below, though hidden.
    _title->Object().SetActive(!State.LastLevelCompleted);
    _completed->SetActive(State.LastLevelCompleted);
    _overlay->SetActive(State.LastLevelCompleted);
    _title->SetText(State.Title);
    _progress->SetText(State.ProgressTitle);
    _fill->SetFillAmount(State.ProgressAmount);
    _collect->SetActive(State.Collectable);
    _timer->SetState(State.TimeLeftData);
}

void EventFreeRewardView::Render() {
    _timer->SetText(State.Timer);
    _claimable->SetActive(State.CanClaim);
    _waiting->SetActive(!State.CanClaim);
    // Render also runs when just the timer text changes, so the value last sent is remembered and
    // the animator hears only of a switch. With CanClaim true, true, false, the second pass sends
    // nothing.
    if (_animating != State.CanClaim) {
        _animating = State.CanClaim;
        _animator->SetBool("Claimable", State.CanClaim);
    }
}

void BuildingEventHeaderView::Render() {
    _store->SetState(State.KilnStoreViewData);
}

void SpecialRewardPanelView::Render() {
    _store->SetState(State.KilnStoreViewData);
    // Shows only while both flags are false. Completed and Finished each drive an object of their
    // own and do not exclude each other here.
    _inProgress->SetActive(!State.Completed && !State.Finished);
    _completed->SetActive(State.Completed);
    _done->SetActive(State.Finished);
    _fill->SetFillAmount(State.ProgressAmount);
    _progress->SetText(State.ProgressText);
    _goal->SetText(State.GoalText);
    _timeLeft->SetText(State.TimeLeft);
}

void SpecialRewardItem::Render() {
    // State can be empty in this view; the icon and the amount then stay as they were.
    if (!State)
        return;
    _icon->SetSprite(State->Icon);
    _amount->SetText(State->Amount);
}

void SupplyRarityView::Render() {
    // The star is in the game's own sheets; one that is not there leaves the picture that there was.
    SpritePtr sprite;
    // An address without a sprite name skips the loader; the number of stars is still applied
    // below.
    if (!State.RarityIcon.SpriteName.empty())
        if (const auto loaded = _sprites->GetOrLoadSync(State.RarityIcon))
            sprite = loaded->Sprite;
    // Stars are counted in the order in which the search returns them: with NumToShow at 2 the
    // first two are on and the rest off, and 0 hides them all. Any other Image found under this
    // object would be counted as a star too.
    int index = 0;
    for (Image* star : Object().GetComponentsInChildren<Image>()) {
        if (sprite)
            star->SetSprite(sprite);
        star->Object().SetActive(index++ < State.NumToShow);
    }
}
