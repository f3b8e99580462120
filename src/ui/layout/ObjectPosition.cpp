/*
 * Applies a stored rectangle to a scene object. `ScaleToAspect` sets size and position, and pivot
 * and scale if its flags allow; `ObjectPositioner` lends it its own object, so the scaler's flags
 * decide there too, and then adds rotation and anchors.
 */
#include "ui/layout/ObjectPosition.h"

#include "engine/base/Markup.h"

REGISTER_COMPONENT(ScaleToAspect);
REGISTER_COMPONENT(ObjectPositioner);

// A 200 by 100 rectangle at (100, 50) with a centred pivot moves to (0, 0) for pivot (0, 0): half
// its size is subtracted on each axis. The original stays unchanged.
ObjectPosition ObjectPosition::GetNewWithPivot(Vec2 pivot) const {
    ObjectPosition moved = *this;
    moved.Position = GetPivotedPosition(pivot);
    moved.Pivot = pivot;
    return moved;
}

void ScaleToAspect::Configure(const Markup& markup) {
    markup.Read("scale-on-start", ScaleOnStart);
    markup.Read("change-pivot", ChangePivot);
    markup.Read("change-scale", ChangeScale);
}

void ScaleToAspect::Awake() {
    if (const SceneObject& rect = Object(); ScaleOnStart)
        SetAspectRatio(rect.AnchoredPosition(), rect.SizeDelta(), rect.Pivot(), rect.Scale().XY());
}

void ScaleToAspect::SetAspectRatio(SceneObject& rect, Vec2 position, Vec2 size, Vec2 pivot, Vec2 scale) const {
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    if (ChangePivot)
        rect.SetPivot(pivot);
    // Depth is set to 1, whatever the stored scale had there.
    if (ChangeScale)
        rect.SetScale({scale.X, scale.Y, 1});
}

void ObjectPositioner::UpdateRect(const ScaleToAspect& scaler, const ObjectPosition& position) {
    scaler.SetAspectRatio(Object(), position.Position, position.Size, position.Pivot, position.Scale.XY());
    Object().SetRotation(position.Rotation);
    Object().SetAnchors(position.AnchorMin, position.AnchorMax);
}
