/*
 * Each change after configuration goes through Switch, which returns at once when the value stays
 * the same, so ValueChanged fires only for real changes.
 */
#include "engine/widgets/Toggle.h"

#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Configure(const Markup& markup) {
    Button::Configure(markup);
    markup.Read("on", _on);
    markup.Read("radio", _radio);
}

void Toggle::SetOn(bool on) {
    Switch(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Switch(on, false);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(_on, on) == on)
        return;
    // The loop runs over a copy of the children, since a ValueChanged handler may alter the list.
    // A sibling is switched with false, so the recursion stops there.
    if (_radio && on)
        for (const SceneObject* sibling : std::vector(Object().Parent()->Children()))
            if (auto* other = sibling->GetComponent<Toggle>(); other && other != this && other->_radio)
                other->Switch(false, notify);
    ShowState();
    if (notify)
        ValueChanged.Invoke(on);
}

void Toggle::Activate() {
    SetOn(_radio || !_on);
    Button::Activate();
}

void Toggle::ShowState() {
    Button::ShowState();
    if (auto* animator = Object().GetComponent<Animator>())
        animator->SetBool("On", _on);
    if (_whenOn)
        _whenOn->SetActive(_on);
    if (_whenOff)
        _whenOff->SetActive(!_on);
}
