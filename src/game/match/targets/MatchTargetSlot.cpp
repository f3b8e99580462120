/*
 * Fills a row of slots from a list of targets and finds the slot of an item again. `Assign` must
 * run before `Find`, because it sets both the item and the active state that `Find` checks.
 */
#include "game/match/targets/MatchTargetSlot.h"

#include "assets/game/AssetReferenceAddress.h"
#include "game/match/targets/MatchIcons.h"

REGISTER_COMPONENT(MatchTargetSlot);

void MatchTargetSlot::Assign(const std::vector<Ref<MatchTargetSlot>>& slots,
                             const std::vector<ItemStorageEntry>& targets) {
    // With four slots and five targets, the fifth target is not shown. Left-over slots get an
    // empty item, so nothing of the last level stays in them.
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Show(i < targets.size() ? targets[i].TargetCount : MatchItemCount{});
        slots[i]->Object().SetActive(i < targets.size());
    }
}

MatchTargetSlot* MatchTargetSlot::Find(const std::vector<Ref<MatchTargetSlot>>& slots, ::MatchItem item) {
    for (const auto& slot : slots)
        if (slot->MatchItem == item && slot->Object().IsActiveSelf())
            return slot.Get();
    return nullptr;
}

void MatchTargetSlot::SetAmount(int amount) {
    _amount = amount;
    AmountObject->SetActive(amount > 0);
    TargetText->SetText(std::to_string(amount));
}

// Uses `SetAmount`, since a new target may have a higher count than the old one and `CountDownTo`
// would keep the lower.
void MatchTargetSlot::Show(const MatchItemCount& target) {
    MatchItem = target.Target;
    Animation->Stop();
    MatchIcons::Show(*Image, MatchItem);
    MatchIcons::Show(*AnimationImage, MatchItem);
    if (!AnimationBackground->GetSprite())
        MatchIcons::Show(*AnimationBackground, AssetReferenceAddress{"match_cards", "tile_active"});
    SetAmount(target.Count);
    CheckMark->SetActive(false);
    FlyingObject->SetActive(false);
}
