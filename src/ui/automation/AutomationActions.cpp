/*
 * Plays a finger's touch on an object through the input service, with timed waits between press
 * and release.
 */
#include "ui/automation/AutomationActions.h"

#include "engine/async/Wait.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

PropAction::PropAction(SceneObject& prop) : _prop(prop), _input(prop.OwningScene().Services().Resolve<Input>()) {}

Vec2 PropAction::Press() {
    // The centre is read once, so the release does not follow an object that moves meanwhile.
    const Vec2 centre = _prop->WorldRect().Center();
    _input.Press(centre);
    return centre;
}

void PropAction::Release(Vec2 position) {
    _input.Release(position);
}

Async<> PressOnProp::Execute() {
    const Vec2 position = Press();
    co_await Delay(0.05);
    Release(position);
    // The action ends a second after the release.
    co_await Delay(1);
}

Async<> LongPressOnProp::Execute() {
    const Vec2 position = Press();
    co_await Delay(1.1);
    Release(position);
}

Async<> DragProp::Execute() {
    const Vec2 position = Press();
    co_await Delay(0.1);
    // The finger goes straight to the offset, without moves in between.
    Release(position + _offset);
}
