#include "game/match/board/PairtileTransition.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/ui/Image.h"
#include "ui/audio/AudioController.h"

REGISTER_COMPONENT(PairtileTransition);

namespace {
constexpr std::string_view TransitionSound = "LevelTransition";
}

PairtileTransition::PairtileTransition() = default;

Async<> PairtileTransition::Close() {
    _audioController->StopSound(TransitionSound);
    TakeTouches(true);
    return Run("Close");
}

Async<> PairtileTransition::Open() {
    _audioController->PlaySound(TransitionSound);
    // From here the halves take the touches where they still cover: the gear answers once it is seen, before the cover
    // is gone.
    TakeTouches(false);
    return Run("Open");
}

void PairtileTransition::TakeTouches(bool takes) {
    if (auto* cover = Object().GetComponent<Image>())
        cover->SetRaycastTarget(takes);
}

Async<> PairtileTransition::Run(std::string_view trigger) {
    _animator->SetTrigger(trigger);
    // The trigger is taken in the frame's animation step.
    co_await NextFrame();
    co_await EndOfFrame();
    co_await Delay(_animator->CurrentState().Length);
}
