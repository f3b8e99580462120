#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/records/MatchItem.h"

/// One target of a panel: its picture, what is left of it, and a card that can fly into it.
class MatchTargetSlot : public Component {
public:
    /// Gives each target a slot, in order, and hides the slots that are left over.
    static void Assign(const std::vector<Ref<MatchTargetSlot>>& slots, const std::vector<ItemStorageEntry>& targets);
    /// The first slot of the item, or null.
    static MatchTargetSlot* Find(const std::vector<Ref<MatchTargetSlot>>& slots, ::MatchItem item);

    void SetAmount(int amount);
    /// Credits can land out of order, so this never raises the amount.
    void CountDownTo(int amount) { SetAmount(std::min(amount, _amount)); }
    int Amount() const { return _amount; }

    ::MatchItem MatchItem;
    Child<::Image> Image{"Picture"};
    Child<::Image> AnimationImage{"FlyingPicture"};
    Child<::Image> AnimationBackground{"FlyingCard"};
    Child<SceneObject> FlyingObject{"Flying"};
    Child<Animator> FlyingAnimator{"Flying"};
    Child<SceneObject> CheckMark{"CheckMark"};
    Child<Label> TargetText{"Amount"};
    Child<SceneObject> AmountObject{"Amount"};
    Child<AnimationPlayer> Animation;

private:
    void Show(const MatchItemCount& target);

    int _amount = 0;
};
