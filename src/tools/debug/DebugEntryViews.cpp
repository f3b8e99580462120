/*
 * Turns what is typed, toggled or clicked in the debug panel into events for the window around the
 * entry. Each view hooks its control once, on creation or awakening, and sends through SendEntry;
 * text fields and toggles send on every change, entries with a button only on its click. Rendering
 * goes the other way and writes the state into the controls without notifying.
 */
#include "tools/debug/DebugEntryViews.h"

#include "engine/base/Markup.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(DebugInputView);
REGISTER_COMPONENT(DebugToggleView);
REGISTER_COMPONENT(DebugToggleNInputView);
REGISTER_COMPONENT(DebugMultipleInputView);
REGISTER_COMPONENT(DebugToggleShielded);
REGISTER_COMPONENT(DebugStatsView);
REGISTER_COMPONENT(DebugEventView);

std::optional<int> DebugEntryInteger(std::string_view text) {
    return ParseInt(Trim(text));
}

namespace {

/// The panel's events carry no event type.
void SendEntry(UIViewBase& view, std::string_view subtype, std::any data) {
    // An entry outside a window drops its event here, so the handlers above need no check of their
    // own.
    if (view.FindWindow())
        UIViewExtensions::Send(view, subtype, std::move(data), "");
}

} // namespace

void DebugInputView::OnCreated() {
    _input->ValueChanged.Add(this, [this](const std::string& text) { SendEntry(*this, State.EventName, text); });
}

void DebugInputView::Render() {
    // Setting the text with a notification would send the entry's event from a mere render and so
    // overwrite the balance behind it.
    _input->SetTextWithoutNotify(State.Count);
    // A field's own placeholder stays where there is nothing to show.
    if (_current && !State.Current.empty())
        _current->SetText(State.Current);
}

void DebugToggleView::Awake() {
    _toggle->ValueChanged.Add(this, [this](bool on) { SendEntry(*this, State.EventName, on); });
}

void DebugToggleView::Render() {
    _toggle->SetOnWithoutNotify(State.ToggleOn);
}

void DebugToggleNInputView::Awake() {
    _button->Clicked.Add(this, [this] {
        // The fields are read at the click and sent as a new struct, with its EventName left empty
        // because the name already travels as the event's subtype.
        SendEntry(*this, State.EventName,
                  DebugToggleNInputViewData{.Count = _inputField->Text(), .ToggleOn = _toggle->IsOn()});
    });
}

void DebugMultipleInputView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        SendEntry(*this, State.EventName,
                  DebugMultipleInputViewData{.FirstCount = _firstInput->Text(), .SecondCount = _secondInput->Text()});
    });
}

void DebugEventView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        SendEntry(*this, State.EventName,
                  DebugEventViewData{.Minutes = _addMinutes->Text(),
                                     .Type = _type->Text(),
                                     .Stage = _stage->Text(),
                                     .AddOn = _addOnToggle->IsOn(),
                                     .DeleteOthers = _deleteOthers->IsOn()});
    });
}

void DebugToggleShielded::Awake() {
    // The name is a constant because this view's data has no EventName.
    _toggle->ValueChanged.Add(this, [this](bool on) { SendEntry(*this, EventToggle, on); });
}

void DebugToggleShielded::Render() {
    _toggle->SetOnWithoutNotify(State.Shielded);
}

void DebugStatsView::Render() {
    if (_text)
        _text->SetText(State.Text);
}
