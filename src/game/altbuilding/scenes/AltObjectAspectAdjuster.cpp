/*
 * Multiplies the object's scale and local position, once at start, by the ratio of the canvas to
 * the reference screen.
 */
#include "game/altbuilding/scenes/AltObjectAspectAdjuster.h"

#include "engine/base/Markup.h"

REGISTER_COMPONENT(AltObjectAspectAdjuster);

void AltObjectAspectAdjuster::Configure(const Markup& markup) {
    markup.Read("unified-scaling", _unifiedScaling);
}

void AltObjectAspectAdjuster::Start() {
    constexpr Vec2 Reference{1080, 2280};
    const float y = CanvasSize.Y / Reference.Y, x = _unifiedScaling ? y : CanvasSize.X / Reference.X;
    const Vec3 scale = Object().Scale(), position = Object().LocalPosition();
    // On a canvas of 1080 by 1140, y is 0.5 and x is 1, or 0.5 as well when unified.
    Object().SetScale({scale.X * x, scale.Y * y, scale.Z * x});
    Object().SetLocalPosition({position.X * x, position.Y * y, _unifiedScaling ? position.Z * y : position.Z});
}
