/*
 * Answers the pointer's position by asking the injected input.
 */
#include "ui/layout/CanvasReference.h"

#include "engine/input/Input.h"

REGISTER_COMPONENT(CanvasReference);

Vec2 CanvasReference::PointerPosition() const {
    return _input->PointerPosition();
}
