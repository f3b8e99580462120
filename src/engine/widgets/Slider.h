#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Child.h"

/// A value between two ends: `<Slider min="0" max="1" value="0.5" whole="true" direction="up" interactable="false">`.
///
/// Its part "Fill" is anchored from the start of that part's parent up to the value, and its part "Handle" at the
/// value. Either may be left out. The direction is the way in which the value grows; by default, right.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    NESTED_ENUM(Direction, Right, Left, Up, Down);

    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetRange(float min, float max);
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent& event) const override { return CanBeUsed(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override { SetValueWithoutNotify(_value); }

private:
    bool CanBeUsed() const;
    int Axis() const { return _direction == Direction::Up || _direction == Direction::Down; }
    /// Turns a share of the value into a share of the track from its left or bottom, and back.
    float Oriented(float share) const;
    void Span(SceneObject& part, float from, float to) const;

    OptionalChild<SceneObject> _fill{"Fill"};
    OptionalChild<SceneObject> _handle{"Handle"};
    Direction _direction = Direction::Right;
    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
    bool _interactable = true;
};
