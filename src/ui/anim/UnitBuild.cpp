/*
 * Plays a construction effect over a unit and reports its end. Claim hands out an object from a
 * pool, StartAnimation ties it to the unit and starts a wait, and WaitForEnd checks the effect
 * each frame before Finish reports, frees and deactivates the object.
 */
#include "ui/anim/UnitBuild.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/anim/AnimationHost.h"
#include "ui/layout/ObjectPosition.h"

#include <algorithm>

REGISTER_COMPONENT(UnitBuild);

UnitBuild& UnitBuild::Claim(std::vector<Ref<UnitBuild>>& pool, const UnitBuild& source, SceneObject& parent,
                            int unitIndex) {
    // Units that are gone leave empty references, which the search below would dereference.
    std::erase_if(pool, [](const Ref<UnitBuild>& unit) { return !unit; });
    const auto find = [&](int id) {
        return std::ranges::find_if(pool, [id](const Ref<UnitBuild>& unit) { return unit->Id == id; });
    };
    if (const auto same = find(unitIndex); same != pool.end())
        return **same;
    UnitBuild* free = nullptr;
    if (const auto unused = find(-1); unused != pool.end()) {
        free = unused->Get();
    } else {
        free = Templates::Clone(source.Object(), parent).GetComponent<UnitBuild>();
        pool.emplace_back(free);
    }
    // A free unit's Id is still -1 here, so OnEnable finishes nothing. StartAnimation must set it
    // before the next Claim, or that call could hand out the same object.
    free->Object().SetActive(true);
    return *free;
}

void UnitBuild::StartAnimation(const BuildAnimationRequest& request) {
    if (request.UnitIndex == -1)
        return;
    Id = request.UnitIndex;
    _callback = request.Listener;
    if (_scaler)
        _scaler->SetAspectRatio(request.Position, request.Size, request.Pivot, request.Scale);
    if (_animation)
        _animation->Play();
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
    // The listener is told the Id, so the call comes before it is cleared. Clearing it keeps the
    // next OnEnable from reporting the same effect again.
    if (_callback)
        _callback->AnimationFinished(Id);
    Id = -1;
    Object().SetActive(false);
}
