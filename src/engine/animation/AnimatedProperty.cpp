/*
 * Lets clips treat an object's offset, scale, rotation, size, colours, fill and active state as
 * single floats. CanAnimate tells whether the needed component is there; reading or writing
 * colours and fill requires it. Since the object stores whole vectors and colours, a write reads
 * the current value, replaces one part and sets it back, which lets tracks for X and Y run side by
 * side.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// Works on a copy: a scale of (1, 2, 1) with Y set to 3 returns (1, 3, 1).
template <class T>
T WithField(T whole, float T::* field, float value) {
    whole.*field = value;
    return whole;
}

// Whatever is not red, green or blue falls through to the alpha channel, so callers pass the four
// colour properties alone.
float Color::* ColorChannelOf(AnimatedProperty property) {
    using enum AnimatedProperty;
    return property == Red ? &Color::R : property == Green ? &Color::G : property == Blue ? &Color::B : &Color::A;
}

} // namespace

bool CanAnimate(const SceneObject& object, AnimatedProperty property) {
    using enum AnimatedProperty;
    if (property == Fill || property == Sprite)
        return object.GetComponent<Image>() != nullptr;
    // Relies on Red to ColorAlpha being neighbours in the enum. Properties outside that range pass
    // without a component, among them Alpha, whose CanvasGroup is added on the first write.
    return property < Red || property > ColorAlpha || object.GetComponent<Graphic>() != nullptr;
}

float ReadProperty(const SceneObject& object, AnimatedProperty property) {
    using enum AnimatedProperty;
    switch (property) {
    case OffsetX: return object.AnimatedOffset().X;
    case OffsetY: return object.AnimatedOffset().Y;
    case ScaleX: return object.Scale().X;
    case ScaleY: return object.Scale().Y;
    case RotationX: return object.Rotation().X;
    case RotationY: return object.Rotation().Y;
    case RotationZ: return object.Rotation().Z;
    case Width: return object.Size().X;
    case Height: return object.Size().Y;
    // An object without a CanvasGroup reads as fully opaque, and reading does not add one.
    case Alpha: return object.GetComponent<CanvasGroup>() ? object.GetComponent<CanvasGroup>()->Alpha() : 1;
    case Red:
    case Green:
    case Blue:
    case ColorAlpha: return object.RequireComponent<Graphic>().GetColor().*ColorChannelOf(property);
    case Fill: return object.RequireComponent<Image>().FillAmount();
    case Active: return object.IsActiveSelf() ? 1 : 0;
    case Sprite: return 0;
    }
    // Reached only by a value outside the enum.
    return 0;
}

void WriteProperty(SceneObject& object, AnimatedProperty property, float value) {
    using enum AnimatedProperty;
    switch (property) {
    case OffsetX: return object.SetAnimatedOffset({value, object.AnimatedOffset().Y});
    case OffsetY: return object.SetAnimatedOffset({object.AnimatedOffset().X, value});
    case ScaleX: return object.SetScale(WithField(object.Scale(), &Vec3::X, value));
    case ScaleY: return object.SetScale(WithField(object.Scale(), &Vec3::Y, value));
    case RotationX: return object.SetRotation(WithField(object.Rotation(), &Vec3::X, value));
    case RotationY: return object.SetRotation(WithField(object.Rotation(), &Vec3::Y, value));
    case RotationZ: return object.SetRotation(WithField(object.Rotation(), &Vec3::Z, value));
    case Width: return object.SetSize({value, object.Size().Y});
    case Height: return object.SetSize({object.Size().X, value});
    case Alpha: return object.GetOrAddComponent<CanvasGroup>().SetAlpha(value);
    case Red:
    case Green:
    case Blue:
    case ColorAlpha: {
        auto& graphic = object.RequireComponent<Graphic>();
        return graphic.SetColor(WithField(graphic.GetColor(), ColorChannelOf(property), value));
    }
    case Fill: return object.RequireComponent<Image>().SetFillAmount(value);
    // Active is a float in a curve, so it is cut at the middle: 0.5 switches the object on, 0.49
    // off.
    case Active: return object.SetActive(value >= 0.5f);
    case Sprite: return;
    }
}
