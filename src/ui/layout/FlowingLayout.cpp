/*
 * Records the children's places once, at `Awake`, and later tweens them into a gap. `OnEnable`
 * puts them back and notes which are active; `Update` then watches for one of those to go
 * inactive, starts the moves and rests until the next enabling.
 */
#include "ui/layout/FlowingLayout.h"

#include "engine/base/Markup.h"

REGISTER_COMPONENT(FlowingLayout);

void FlowingLayout::Configure(const Markup& markup) {
    markup.Read("element-delay", AnimationElementDelay);
    markup.Read("length", AnimationLength);
    markup.Read("amplitude", EaseAmplitude);
}

void FlowingLayout::Awake() {
    for (SceneObject* child : Object().Children())
        _elements.push_back({child, child->AnchoredPosition()});
}

void FlowingLayout::OnEnable() {
    _animated = false;
    for (Element& element : _elements) {
        // A child that is already inactive here leaves no gap later.
        element.WasActive = element.Rect->IsActiveSelf();
        element.Rect->SetAnchoredPosition(element.Home);
        element.Sequence.Kill();
    }
}

void FlowingLayout::Update() {
    if (_animated)
        return;
    float delay = 0;
    for (size_t gone = 0; gone < _elements.size(); ++gone) {
        if (!_elements[gone].WasActive || _elements[gone].Rect->IsActiveSelf())
            continue;
        _animated = true;
        // With four children and the second gone, the third starts after 0.07 and the fourth after
        // 0.14, each heading for the home of the one before it.
        for (size_t later = gone + 1; later < _elements.size(); ++later)
            MoveUp(later, delay += AnimationElementDelay);
    }
}

void FlowingLayout::MoveUp(size_t index, float delay) {
    Tween& sequence = _elements[index].Sequence;
    if (!sequence.IsActive())
        sequence = Tween(this);
    // The delay also lengthens the motion: a delay of 0.14 gives 1.14 of movement. `index` is at
    // least 1, as it follows a gone element, so `index - 1` exists.
    sequence.AppendInterval(delay).Append(Motion::Value(0, 1, delay + AnimationLength, [this, index](float progress) {
        const float rest = progress - 1;
        // Runs from 0 to 1 but overshoots: with amplitude 2, half the progress gives 1.125. A
        // clamped lerp would cut off that spring.
        const float outBack = 1 + rest * rest * ((EaseAmplitude + 1) * rest + EaseAmplitude);
        _elements[index].Rect->SetAnchoredPosition(
            LerpUnclamped(_elements[index].Home, _elements[index - 1].Home, outBack));
    }));
}
