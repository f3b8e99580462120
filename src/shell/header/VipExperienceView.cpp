/*
 * Draws the VIP experience and plays an animation when its shown value starts counting. The
 * subscription in Start launches Animate, and _animating keeps a second run from starting while
 * one still waits.
 */
#include "shell/header/VipExperienceView.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/CurrencyTweens.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(VipExperienceView);

void VipExperienceView::Start() {
    _currencyTweens->GetOrCreateDisplayValue(CurrencyType::VipExperience)
        .AnimatedNow.Subscribe(this, [this](bool counting) {
            if (counting && !_animating)
                Animate();
        });
}

void VipExperienceView::Render() {
    // A negative experience is written as 0.
    _value->SetText(NumberExtensions::PrettyString(std::max<int64_t>(State->CurrentExperience, 0), 1000) + "/" +
                    NumberExtensions::PrettyString(State->MaxExperience, 1000));
    _progress->SetFillAmount(State->MaxExperience > 0 ? static_cast<float>(State->CurrentExperience) /
                                                            static_cast<float>(State->MaxExperience)
                                                      : 1);
}

Async<> VipExperienceView::Animate() {
    // The animator is optional; leaving before the flag is set keeps _animating false.
    if (!_animator)
        co_return;
    _animating = true;
    _animator->SetEnabled(true);
    // Drops a trigger left over from before, so that just the new one is pending.
    _animator->ResetTrigger("Animate");
    _animator->SetTrigger("Animate");
    co_await Delay(3);
    _animator->ResetTrigger("Animate");
    _animator->SetEnabled(false);
    // Cleared last, so counts that start during the three seconds add no run.
    _animating = false;
}
