#pragma once

#include "engine/scene/SceneObject.h"

/// A rectangle's place, as it is stored with rooms and tutorials.
struct ObjectPosition {
    Vec2 Position;
    Vec2 Size;
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec3 Rotation;
    Vec3 Scale{1, 1, 1};
    int PositionInHierarchy = 0;

    bool operator==(const ObjectPosition&) const = default;

    /// The position that leaves the rectangle where it is under another pivot.
    Vec2 GetPivotedPosition(Vec2 pivot) const { return Position + Size * (pivot - Pivot); }
    ObjectPosition GetNewWithPivot(Vec2 pivot) const;
    ObjectPosition GetNewWithDefaultPivot() const { return GetNewWithPivot({0.5f, 0.5f}); }
};

/// Gives a rectangle a stored layout: `<ScaleToAspect scale-on-start="true" change-pivot="true" change-scale="false">`.
class ScaleToAspect : public Component {
public:
    bool ScaleOnStart = true;
    bool ChangePivot = true;
    bool ChangeScale = false;

    void SetAspectRatio(Vec2 position, Vec2 size, Vec2 pivot, Vec2 scale) const {
        SetAspectRatio(Object(), position, size, pivot, scale);
    }
    void SetAspectRatio(SceneObject& rect, Vec2 position, Vec2 size, Vec2 pivot, Vec2 scale) const;

private:
    void Configure(const Markup& markup) override;
    void Awake() override;
};

class ObjectPositioner : public Component {
public:
    /// Applies all of `position` but its place in the hierarchy.
    void UpdateRect(const ScaleToAspect& scaler, const ObjectPosition& position);
};
