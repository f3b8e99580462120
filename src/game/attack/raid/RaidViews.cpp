/*
 * Draws the parts of a raid with squares and running loot, each view copying its current State
 * onto its child objects when it renders. Only the square remembers something of its own between
 * renders: where it stood when first drawn after being enabled, from which its flight is worked
 * out anew each time.
 */
#include "game/attack/raid/RaidViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WiredWindow.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(RaidSquareView);
REGISTER_COMPONENT(RaidSquareGroup);
REGISTER_COMPONENT(RaidBottomLootView);
REGISTER_COMPONENT(RaidBottomView);
REGISTER_COMPONENT(RaidChoiceLeftView);
REGISTER_COMPONENT(RaidView);

namespace {

constexpr int OnTopOrder = 10;

} // namespace

void RaidSquareView::OnEnable() {
    UIView::OnEnable();
    // It starts again from where it stands when it is drawn next.
    _start.reset();
}

void RaidSquareView::Render() {
    if (_button)
        _button->SetInteractable(State.Enabled);
    if (_image && !State.Tint.empty())
        _image->SetSpriteNamed(State.Tint);
    if (_multiplier)
        _multiplier->SetText(State.MultiplierText);
    Object().SetScale({State.Scale.X, State.Scale.Y, 1});
    // Taken before the square is first moved. Read again on later renders, it would start each
    // step from an already moved position.
    if (!_start)
        _start = Object().WorldPosition();
    if (_target) {
        const Vec3 target = _target->WorldPosition();
        // Sideways the square travels at double speed and is level with the target from half way
        // on: at 0.25 it is 0.5 of the way in X and 0.25 in Y, at 0.6 the minimum holds X at 1.
        const float across = std::min(1.f, 2 * State.PositionPercent);
        Object().SetWorldPosition({_start->X + (target.X - _start->X) * across,
                                   _start->Y + (target.Y - _start->Y) * State.PositionPercent, _start->Z});
    }
    if (State.PositionPercent > 0 && _buttonAnimation)
        _buttonAnimation->SetEnabled(false);
    const bool onTop = std::abs(State.PositionPercent) > 0.01f && State.PositionPercent < 0.98f;
    if (auto* canvas = Object().GetComponent<Canvas>()) {
        // Each positive position overrides the sorting, the end at 1 included; onTop adds just the
        // positions below -0.01.
        canvas->SetOverrideSorting(onTop || State.PositionPercent > 0);
        canvas->SetSortingOrder(OnTopOrder);
    }
}

void RaidBottomLootView::Render() {
    if (State.PlayAnimation && _animator) {
        _animator->SetBool("Added", State.AddedLoot);
        _animator->SetTrigger("LootChanged");
    }
    _amount->SetText(NumberExtensions::PrettyString(State.Loot, 1000));
}

void RaidBottomView::Render() {
    _pickHint->SetActive(!State.Looting);
    const Vec2 size = Object().Size();
    Object().SetSizeDelta({size.X, State.Looting ? _lootingHeight : _pickingHeight});
}

void RaidChoiceLeftView::Render() {
    // The cast comes before the division, so 1 of 4 taps fills 0.25 and not 0. With a total of 0
    // the fill is empty instead of dividing by zero.
    _fill->SetFillAmount(State.TotalTaps > 0 ? static_cast<float>(State.TapIndex) / State.TotalTaps : 0);
    _hint->SetText(Localize(State.TextKey) + "    " + std::to_string(State.TapIndex) + "/" +
                   std::to_string(State.TotalTaps));
}

void RaidView::Render() {
    _early->SetActive(State.EarlyGame);
    _late->SetActive(!State.EarlyGame);
}
