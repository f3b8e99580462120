/*
 * Animates progress towards the level's targets: something flies to a slot, the slot pulses, and
 * its number goes down. The slots are collected once on creation, and `InitializeTargets` must
 * hand them their targets before an operation can find one. Most public operations look up the
 * slot and start a private coroutine through `StartRoutine`, which lets a new level stop them
 * together. Those coroutines overlap freely and share just the slots, so the number is changed
 * through `CountDownTo`, which tolerates credits that land in the wrong order.
 */
#include "game/match/targets/MatchTarget.h"

#include "engine/async/EachFrame.h"
#include "engine/scene/Templates.h"
#include "game/match/PairtileService.h"
#include "game/match/board/CardData.h"
#include "game/match/board/Pairtile.h"
#include "game/match/targets/MatchTargetSlot.h"

REGISTER_COMPONENT(MatchTarget);

namespace {

constexpr const char* AnimTargetSpecialAdd = "TargetSpecialAdd";
constexpr const char* AnimTargetItemAdd = "TargetItemAdd";
constexpr const char* AnimTargetItemFinish = "TargetItemFinish";
constexpr const char* AnimHiddenObjectClaim = "HiddenObjectClaim";
constexpr const char* AnimHiddenObjectMoveToTarget = "HiddenObjectMoveToTarget";
constexpr const char* AnimHiddenObjectSet = "HiddenObjectTargetSet";

constexpr double SecondsBeforeTakeOff = 0.1;

/// Where the top left corner of something must be for its middle to lie on the slot's picture.
Vec2 CornerOverSlot(const MatchTargetSlot& slot, Vec2 size) {
    return slot.Image->Object().ScreenPosition() + Vec2{-size.X, size.Y} * 0.5f;
}

/// The last credit of a target has no pulse: the finish clip follows it.
Async<> PulseAndCount(const MatchTarget& panel, Ref<MatchTargetSlot> slot, const char* clip, int countLeft) {
    // Credits for one slot queue up here, so a pulse does not cut off the clip before it.
    if (countLeft > 0)
        co_await WaitUntil([slot] { return !slot->Animation->IsPlaying(); });
    // The amount is read again because the last credit does not queue and may have landed during
    // the wait. If it has, a credit waiting with 1 left skips its pulse, and `CountDownTo(1)`
    // leaves the amount at 0.
    if (countLeft > 0 && slot->Amount() > 0) {
        slot->Animation->Play(clip);
        co_await Delay(slot->Animation->ClipLength(clip));
    }
    slot->CountDownTo(countLeft);
}

// The flight lasts as long as the animator's current state, while `curve` says how far along the
// picture is at each second. The curve and the slot are taken by value because the coroutine can
// outlive the caller's arguments.
Async<> FlyItemIn(const MatchTarget& panel, Ref<MatchTargetSlot> slot, Vec2 from, AnimationCurve curve, int countLeft) {
    SceneObject& flying = *slot->FlyingObject;
    flying.SetActive(true);
    flying.SetScreenPosition(from);
    slot->AnimationImage->SetAlpha(1);
    slot->FlyingAnimator->Rewind();
    // Read after the screen position is set, which turns the start into the slot's own
    // coordinates. There the flight ends at zero, the object's resting place.
    const Vec2 start = flying.AnchoredPosition();
    co_await EachFrame(panel, slot->FlyingAnimator->CurrentState().Length,
                       [&](float elapsed) { flying.SetAnchoredPosition(Lerp(start, {}, curve.Evaluate(elapsed))); });
    // Lands exactly on the slot even if the curve's last value is not 1.
    flying.SetAnchoredPosition({});
    flying.SetActive(false);
    slot->CountDownTo(countLeft);
}

// The number reaches 0 before the clip starts, so credits still waiting in `PulseAndCount` find
// nothing left and add no pulse over the finish.
Async<> PlayFinish(const MatchTarget& panel, Ref<MatchTargetSlot> slot) {
    slot->CountDownTo(0);
    slot->Animation->Play(AnimTargetItemFinish);
    co_await Delay(slot->Animation->ClipLength(AnimTargetItemFinish));
}

} // namespace

MatchTarget::MatchTarget() = default;

void MatchTarget::OnCreated() {
    const auto slots = _slots->GetComponentsInChildren<MatchTargetSlot>();
    _targetInfos.assign(slots.begin(), slots.end());
}

// The order matters: routines are stopped first, so none goes on moving a copy that is destroyed
// next. A stopped flight does not reach its own clean-up, which is why the copies left under
// `_flights` are removed here.
void MatchTarget::InitializeTargets(const std::vector<ItemStorageEntry>& targets) {
    StopAllRoutines();
    for (SceneObject* copy : _flights->Children())
        copy->Destroy();
    MatchTargetSlot::Assign(_targetInfos, targets);
    // Shrinks the row when the targets are wider than the parent, and never enlarges it. Six slots
    // of 200 need 1200; in a parent of 900 the scale is 0.75. The lower bound of 1 avoids a
    // division by zero when there are no targets. The panel must have at least one slot, since the
    // width is read from the first.
    const float needed = _targetInfos.front()->Object().Size().X * static_cast<float>(targets.size());
    _slots->SetUniformScale(std::min(1.f, _slots->Parent()->Size().X / std::max(needed, 1.f)));
}

// Any difficulty outside 1 to 3 hides all three frames and holders.
void MatchTarget::SetLevel(int level, int difficulty) {
    _level->SetText(std::to_string(level));
    _regularTargets->SetActive(difficulty == 1);
    _regularLevelHolder->SetActive(difficulty == 1);
    _hardTargets->SetActive(difficulty == 2);
    _hardLevelHolder->SetActive(difficulty == 2);
    _superhardTargets->SetActive(difficulty == 3);
    _superhardLevelHolder->SetActive(difficulty == 3);
}

MatchTargetSlot* MatchTarget::FindSlot(MatchItem item) const {
    return MatchTargetSlot::Find(_targetInfos, item);
}

Async<> MatchTarget::GoToTarget(ItemStorageEntry entry, Vec2 startPosition, const AnimationCurve& curve) {
    MatchTargetSlot* slot = FindSlot(entry.TargetCount.Target);
    return slot ? StartRoutine(FlyItemIn(*this, slot, startPosition, curve, entry.LeftToCollect())) : Async<>();
}

Async<> MatchTarget::AddAnimateTarget(MatchItem item, ItemStorageEntry entry) {
    return StartRoutine(Credit(item, entry));
}

// Goes through the slots itself instead of using `FindSlot`, so if two slots hold the same item
// both are credited, one after the other.
Async<> MatchTarget::Credit(MatchItem item, ItemStorageEntry entry) {
    for (const auto& slot : _targetInfos)
        if (slot->MatchItem == item)
            co_await PulseAndCount(*this, slot, AnimTargetItemAdd, entry.LeftToCollect());
}

Async<> MatchTarget::UpdateCountLeft(MatchItem item, int newCountLeft) {
    if (MatchTargetSlot* slot = FindSlot(item)) {
        slot->CountDownTo(newCountLeft);
        co_await NextFrame();
    }
}

Async<> MatchTarget::CompleteTarget(ItemStorageEntry entry) {
    MatchTargetSlot* slot = FindSlot(entry.TargetCount.Target);
    return slot ? StartRoutine(PlayFinish(*this, slot)) : Async<>();
}

Async<> MatchTarget::HiddenObjectGoToTarget(Pairtile& pairtile, const CardVisualChange& visualChange,
                                            ItemStorageEntry entry, const AnimationCurve& curve) {
    return StartRoutine(ClaimHiddenObject(pairtile, visualChange, entry, curve));
}

// The slot is chosen by the object's `SpecialId`, not by the entry's target; the entry supplies
// just the number left. The count changes after the flight is over.
Async<> MatchTarget::ClaimHiddenObject(Ref<Pairtile> pairtile, CardVisualChange change, ItemStorageEntry entry,
                                       AnimationCurve curve) {
    for (const auto& slot : _targetInfos) {
        if (slot->MatchItem != MatchItem::HiddenObject(change.Visual.SpecialId))
            continue;
        co_await FlyHiddenObject(pairtile, change, slot, curve);
        co_await PulseAndCount(*this, slot, AnimTargetItemAdd, entry.LeftToCollect());
    }
}

// A restart can destroy the card during any of the waits.
Async<> MatchTarget::FlyHiddenObject(Ref<Pairtile> pairtile, CardVisualChange change, Ref<MatchTargetSlot> slot,
                                     AnimationCurve curve) {
    const Ref<CardData> card = pairtile->GetCard(change.Location);
    if (!card)
        co_return;
    // Lets the card sort apart from its parent canvas, so it can be drawn over its neighbours
    // while it moves.
    card->Canvas->SetOverrideSorting(true);
    co_await Delay(SecondsBeforeTakeOff);
    if (card)
        co_await card->Play(AnimHiddenObjectClaim);
    if (!card || curve.IsEmpty())
        co_return;

    const Vec2 start = card->Card().ScreenPosition();
    // Sizes are in half tiles: a `SizeX` of 2 is one `TileWidth`.
    const Vec2 end = CornerOverSlot(*slot, {change.Visual.SizeX * PairtileService::TileWidth * 0.5f,
                                            change.Visual.SizeY * PairtileService::TileHeigth * 0.5f});
    card->Animation->Play(AnimHiddenObjectMoveToTarget);
    co_await EachFrame(*this, curve.EndTime(), [&](float elapsed) {
        if (card)
            card->Card().SetScreenPosition(Lerp(start, end, curve.Evaluate(elapsed)));
    });
    if (card)
        co_await card->Play(AnimHiddenObjectSet);
    if (card) {
        // Hidden first, then taken off the board, and not before the last clip has ended, because
        // the clips and the flight use the card itself rather than a copy.
        card->Card().SetActive(false);
        pairtile->RemoveCard(change.Location);
    }
}

Async<> MatchTarget::TargetSpecialGoToTarget(Ref<CardData> card, ItemStorageEntry entry, const AnimationCurve& curve) {
    return TargetsSpecialGoToTarget({card}, entry, curve);
}

Async<> MatchTarget::TargetsSpecialGoToTarget(const std::vector<Ref<CardData>>& cards, ItemStorageEntry entry,
                                              const AnimationCurve& curve) {
    // Checked before any card is touched, so without a slot the cards keep their marks.
    if (!FindSlot(entry.TargetCount.Target))
        return {};
    // This part is no coroutine: marks are hidden and positions read during the call itself. The
    // routine then needs nothing from the cards, which may change or go while it waits. Null cards
    // are skipped, so there can be fewer starts than cards.
    std::vector<Vec2> starts;
    for (const auto& card : cards) {
        if (!card)
            continue;
        card->SpecialImage->SetEnabled(false);
        starts.push_back(card->Card().ScreenPosition());
    }
    return StartRoutine(ClaimObjectTiles(std::move(starts), entry, curve));
}

// The whole batch shares one pulse and one count, after the copies have landed. An item without a
// model has no flight, but is still counted.
Async<> MatchTarget::ClaimObjectTiles(std::vector<Vec2> starts, ItemStorageEntry entry, AnimationCurve curve) {
    const Ref<MatchTargetSlot> slot = FindSlot(entry.TargetCount.Target);
    co_await SpecialObjectsGoToTarget(std::move(starts), slot, std::move(curve));
    co_await PulseAndCount(*this, slot, AnimTargetSpecialAdd, entry.LeftToCollect());
}

Async<> MatchTarget::SpecialObjectsGoToTarget(std::vector<Vec2> starts, Ref<MatchTargetSlot> slot,
                                              AnimationCurve curve) {
    const SceneObject* model = ObjectTileModel(slot->MatchItem.ID);
    if (!model || starts.empty())
        co_return;
    co_await Delay(SecondsBeforeTakeOff);
    std::vector<Ref<SceneObject>> copies;
    // The copies are children of `_flights`, where `InitializeTargets` finds them if this routine
    // is stopped midway.
    while (copies.size() < starts.size())
        copies.emplace_back(Templates::Clone(*model, *_flights, {.Active = true}));

    const Animator& animator = copies.front()->RequireComponent<Animator>();
    const float duration = animator.CurrentState().Length;
    const Vec2 end = CornerOverSlot(*slot, model->Size());
    co_await EachFrame(*this, duration, [&](float elapsed) {
        // Dividing by the duration fits the curve's range of 0 to 1: 0.3 seconds into a flight of
        // 0.6 evaluates it at 0.5.
        for (size_t i = 0; i < copies.size(); ++i)
            copies[i]->SetScreenPosition(Lerp(starts[i], end, curve.Evaluate(elapsed / duration)));
    });
    // After a frame the length is read anew, so the wait fits the state the animator is in by
    // then. The animator belongs to the first copy, so the copies must live until this wait is
    // over.
    co_await NextFrame();
    co_await Delay(animator.CurrentState().Length);
    for (const auto& copy : copies)
        copy->Destroy();
}

const SceneObject* MatchTarget::ObjectTileModel(int id) const {
    switch (id) {
    case MatchItem::GoldTile: return _specialGoldTile.Get();
    case MatchItem::CarpetTile: return _specialCarpetTile.Get();
    case MatchItem::BirdTile: return _specialBirdTile.Get();
    default: return nullptr;
    }
}
