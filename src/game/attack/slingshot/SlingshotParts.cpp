/*
 * Moves one end of a sling string by the offset in its state, and turns two animator states of the
 * ball's flight into optional callbacks.
 */
#include "game/attack/slingshot/SlingshotParts.h"

#include "engine/animation/Animator.h"
#include "engine/ui/LineRenderer.h"

REGISTER_COMPONENT(AttackStringView);
REGISTER_COMPONENT(CannonballFlyState);

void AttackStringView::OnCreated() {
    const auto& points = _line->Positions();
    _start = points.size() > 1 ? points[1] : Vec3{};
}

// The offset counts from the point recorded at creation, so repeated renders don't add up.
void AttackStringView::Render() {
    if (_line->Positions().size() > 1)
        _line->SetPosition(1, _start + Vec3{State.Offset.X, State.Offset.Y, 0});
}

void CannonballFlyState::OnCreated() {
    _animator->OnStateExited("Start", this, [this] {
        if (OnCannonballLaunched)
            OnCannonballLaunched();
    });
    _animator->OnStateEntered("Finished", this, [this] {
        if (OnCannonballLanded)
            OnCannonballLanded();
    });
}
