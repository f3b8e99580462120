/*
 * Reads the colour and touch attributes shared by graphics, and counts each graphic that asks for
 * animation calls once, until its destructor takes it off.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

#include <utility>

void Graphic::Configure(const Markup& markup) {
    markup.Read("color", _color);
    markup.Read("raycast", _raycastTarget);
}

Rect Graphic::PaintBounds() {
    return Object().LocalRect();
}

Graphic::~Graphic() {
    if (_hearsAnimations)
        --_animationListeners;
}

void Graphic::HearAnimations() {
    if (!std::exchange(_hearsAnimations, true))
        ++_animationListeners;
}
