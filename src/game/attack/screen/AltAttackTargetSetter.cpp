/*
 * Logs the local position of a chosen scene object when F5 is pressed, or a line saying that the
 * object was not found.
 */
#include "game/attack/screen/AltAttackTargetSetter.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(AltAttackTargetSetter);

void AltAttackTargetSetter::Configure(const Markup& markup) {
    markup.Read("target", _target);
}

std::string AltAttackTargetSetter::Describe() const {
    // An empty path means the component's own object; a path that leads nowhere gives null,
    // handled just below.
    const SceneObject* target = _target.empty() ? &Object() : Object().Find(_target);
    if (!target)
        return Format("no target \"{}\"", _target);
    const Vec3 position = target->LocalPosition();
    return Format("x: {}, y: {}, z: {}", position.X, position.Y, position.Z);
}

void AltAttackTargetSetter::Update() {
    if (_input->WasPressed(Key::F5))
        Log::Info("{}", Describe());
}
