/*
 * Runs a targets panel whose slots are animated by triggers. `InitializeTargets` collects the
 * slots and gives them their targets; the other operations then look up a slot by item and do
 * nothing when there is none. Numbers change after the "Add" animation.
 */
#include "game/match/targets/MatchTargetView.h"

#include "engine/async/EachFrame.h"
#include "game/match/PairtileService.h"
#include "game/match/panels/AnimatorWaits.h"

REGISTER_COMPONENT(MatchTargetView);

void MatchTargetView::Render() {
    _level->SetText(std::to_string(State->Level));
}

void MatchTargetView::InitializeTargets(const std::vector<ItemStorageEntry>& targets) {
    // Collected anew on each call, so slots added or removed since the last one are taken into
    // account.
    const auto slots = Object().GetComponentsInChildren<MatchTargetSlot>();
    _targetInfos.assign(slots.begin(), slots.end());
    MatchTargetSlot::Assign(_targetInfos, targets);
}

Async<> MatchTargetView::AddToTarget(ItemStorageEntry entry) {
    if (const Ref<MatchTargetSlot> slot = MatchTargetSlot::Find(_targetInfos, entry.TargetCount.Target)) {
        co_await Animate(slot, "Add");
        slot->TargetText->SetText(std::to_string(entry.LeftToCollect()));
    }
}

Async<> MatchTargetView::CompleteTarget(ItemStorageEntry entry) {
    if (const Ref<MatchTargetSlot> slot = MatchTargetSlot::Find(_targetInfos, entry.TargetCount.Target))
        co_await Animate(slot, "Finish");
}

// The animator is enabled just for the length of one trigger, so between animations it does not
// drive the slot's properties.
Async<> MatchTargetView::Animate(Ref<MatchTargetSlot> slot, std::string trigger) {
    Animator& animator = slot->Object().RequireComponent<Animator>();
    animator.SetEnabled(true);
    co_await PlayTrigger(*this, animator, std::move(trigger));
    animator.SetEnabled(false);
}

Async<> MatchTargetView::GoToTarget(ItemStorageEntry entry, int positionIndex) {
    const MatchTargetSlot* slot = MatchTargetSlot::Find(_targetInfos, entry.TargetCount.Target);
    if (!slot)
        co_return;
    SceneObject& flying = *slot->FlyingObject;
    flying.SetActive(true);
    // The start is worked out in the hand's own space: index 3 lies three tile widths along it.
    flying.SetScreenPosition(_hand->ToWorld({static_cast<float>(positionIndex * PairtileService::TileWidth), 0}));
    slot->AnimationImage->SetAlpha(1);
    const Vec2 start = flying.AnchoredPosition();
    // The flight takes one second, so the elapsed time serves directly as the fraction: after 0.25
    // seconds a quarter of the way is done.
    co_await EachFrame(*this, 1, [&](float elapsed) { flying.SetAnchoredPosition(Lerp(start, {}, elapsed)); });
    flying.SetActive(false);
}
