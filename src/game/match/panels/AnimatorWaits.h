#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"

/// Sets a trigger, and waits for as long as the state lasts that it leads to. It ends with `owner`.
inline Async<> PlayTrigger(const Owner& owner, Ref<Animator> animator, std::string trigger) {
    animator->SetTrigger(trigger);
    co_await EndOfFrame();
    co_await Delay(animator->CurrentState().Length);
}
