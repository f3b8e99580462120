/*
 * Joins a text field to a button, and reads the event's name and the typed text only when they are
 * asked for.
 */
#include "social/teams/dm/DebugInputButtonView.h"

#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(DebugInputButtonView);

const std::string& DebugInputButtonView::Text() const {
    return _input->Text();
}

void DebugInputButtonView::Configure(const Markup& markup) {
    markup.Read("clear-input", _clearInput);
}

void DebugInputButtonView::OnCreated() {
    // Passed as functions, so the event carries the state and text of that moment, not those at
    // creation.
    UIViewExtensions::TrySubscribe(
        static_cast<Button*>(_button.Get()), [this] { return State.EventName; },
        [this]() -> std::any { return DebugInputButtonViewData{.Count = _input->Text()}; });
}

void DebugInputButtonView::Render() {
    // A field's own placeholder stays where there is nothing to show.
    if (_current && !State.Current.empty())
        _current->SetText(State.Current);
}

void DebugInputButtonView::OnEnable() {
    UIView::OnEnable();
    if (_clearInput)
        _input->SetTextWithoutNotify("");
}
