#pragma once

class SceneObject;

/// The single numbers that clips can move.
enum class AnimatedProperty {
    OffsetX,
    OffsetY,
    ScaleX,
    ScaleY,
    RotationX,
    RotationY,
    RotationZ,
    Width,
    Height,
    Alpha,
    Red,
    Green,
    Blue,
    ColorAlpha,
    Fill,
    Active,
    Sprite,
};

/// False if the object lacks the component that the property belongs to.
bool CanAnimate(const SceneObject& object, AnimatedProperty property);
/// A sprite is no number: it reads as 0, and writing it does nothing.
float ReadProperty(const SceneObject& object, AnimatedProperty property);
void WriteProperty(SceneObject& object, AnimatedProperty property, float value);
