/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle.
 * Pointer input, SetValue and SetRange all end in SetValueWithoutNotify, the one place that limits
 * the value and moves the parts. Configure stores the raw value, which OnCreated then passes
 * through the same place.
 */
#include "engine/widgets/Slider.h"

#include "engine/base/Markup.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT(Slider);

void Slider::Configure(const Markup& markup) {
    markup.Read("min", _min);
    markup.Read("max", _max);
    markup.Read("value", _value);
    markup.Read("whole", _whole);
    markup.Read("direction", _direction);
    markup.Read("interactable", _interactable);
    if (_max < _min)
        markup.Fail("max is less than min");
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        ValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN would pass through std::clamp unchanged, so it becomes the minimum. Rounding comes
    // first, so that it can't carry the value out of the range.
    _value = std::isnan(value) ? _min : std::clamp(_whole ? std::rint(value) : value, _min, _max);
    const float place = Oriented(NormalizedValue());
    if (_fill)
        Span(*_fill, Oriented(0), place);
    if (_handle)
        Span(*_handle, place, place);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // The parts move even if the value stays: 8 goes from 0.8 to 0.4 of the track when 0 to 10
    // becomes 0 to 20, without an event.
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanBeUsed())
        return;
    const SceneObject& track = _handle ? *_handle->Parent() : _fill ? *_fill->Parent() : Object();
    const Rect area = track.LocalRect();
    const float share = InverseLerp(area.Min[Axis()], area.Max[Axis()], track.ToLocal(event.Position)[Axis()]);
    // On a track 200 wide that grows to the left, a pointer at 50 has a share of 0.25, turned into
    // 0.75, so a range of 0 to 10 gives 7.5.
    SetValue(Lerp(_min, _max, Oriented(share)));
}

bool Slider::CanBeUsed() const {
    return _interactable && CanvasGroup::AllowsInteraction(Object());
}

float Slider::Oriented(float share) const {
    return _direction == Direction::Left || _direction == Direction::Down ? 1 - share : share;
}

void Slider::Span(SceneObject& part, float from, float to) const {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[Axis()] = std::min(from, to);
    max[Axis()] = std::max(from, to);
    part.SetAnchors(min, max);
}
