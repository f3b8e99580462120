/*
 * Plays one construction effect over a unit and reports when it ends. `StartAnimation` keeps the
 * unit index and listener and starts a routine that polls the animation; `Finish` then notifies
 * the listener, sets `Id` to -1, meaning nothing plays, and hides the object.
 */
#include "game/village/unit/UnitBuild.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "ui/anim/AnimationHost.h"
#include "ui/layout/ObjectPosition.h"

REGISTER_COMPONENT(UnitBuild);

void UnitBuild::StartAnimation(const BuildAnimationRequest& request) {
    if (request.UnitIndex == -1)
        return;
    Id = request.UnitIndex;
    _callback = request.Listener;
    if (_scaler)
        _scaler->SetAspectRatio(request.Position, request.Size, request.Pivot, request.Scale);
    if (_animation)
        _animation->Play();
    // A request that arrives during play replaces the old wait, so the two cannot both finish.
    _waiting.Cancel();
    if (IsActiveAndEnabled())
        _waiting = StartRoutine(WaitForEnd());
}

void UnitBuild::OnEnable() {
    // An effect that was cut off by its object going away has ended as far as its unit is concerned.
    if (Id != -1)
        Finish();
}

void UnitBuild::OnDisable() {
    _waiting.Cancel();
}

Async<> UnitBuild::WaitForEnd() {
    while (!_animation || !_animation->Dispose())
        co_await NextFrame();
    Finish();
}

void UnitBuild::Finish() {
    if (_callback)
        _callback->AnimationFinished(Id);
    Id = -1;
    Object().SetActive(false);
}
