/*
 * Switches tab pages through their shared states, and draws the tab buttons that ask for a switch.
 * The buttons subscribe their events during set-up or on waking, and rendering only swaps the
 * parts that show which tab is selected. A press does not touch a TabGroup here; SwitchTab has to
 * be called for that.
 */
#include "ui/widgets/TabViews.h"

#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(TabButtonView);
REGISTER_COMPONENT(TabSelectionButton);
REGISTER_COMPONENT(NewInfoPanelElementView);
REGISTER_COMPONENT(IndexedToggle);

// With pages "A", "A" and "B", switching to "A" disables just the third and returns true. A name
// that no page has disables them all, returns false and is still kept in Current.
bool TabGroup::SwitchTab(const std::string& tab) {
    Current = tab;
    bool found = false;
    for (const auto& state : States) {
        state->Disabled = state->Tab != tab;
        found |= !state->Disabled;
        // Raised after the flag is written, so that listeners read the new value.
        state->Dirtied.Invoke();
    }
    return found;
}

void SubscribeTabRecord(ButtonDelegate* button, const char* event, std::function<std::any()> record) {
    UIViewExtensions::TrySubscribe(button, event, std::move(record));
}

void ShowTabFaces(SceneObject& on, SceneObject& off, bool selected) {
    on.SetActive(!selected);
    off.SetActive(selected);
}

void TabButtonView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void TabButtonView::Render() {
    ShowTabFaces(*_onButton, *_offButton, State.Selected);
}

void TabSelectionButton::Awake() {
    UIViewExtensions::TrySubscribe(_buttonDelegate.Get(), "TAB_CHANGE", {}, UIEventType::Click);
}

void TabSelectionButton::Render() {
    _buttonText->SetText(State->TabText);
    _on->SetActive(State->IsActive);
    KilnUiExtensions::TrySetActive(_off, !State->IsActive);
}

void NewInfoPanelElementView::DoSetUp(IUIWindow& window) {
    // The subtype is read from State when the function is called, so it follows later changes of
    // the state.
    UIViewExtensions::TrySubscribe(_button.Get(), [this] { return State.ElementType; });
}

void NewInfoPanelElementView::Render() {
    _button->TrySetText(State.LabelText);
    _activeBg->SetActive(State.IsActive);
    KilnUiExtensions::TrySetActive(_inactiveBg, !State.IsActive);
}

void IndexedToggle::SetLabel(std::string_view text) {
    KilnUiExtensions::TrySetText(_label, text);
}

void IndexedToggle::AddListener(std::function<void(int)> listener, int index) {
    _index = index;
    // Dropping the former listener first keeps a second call from leaving two of them.
    RemoveListener();
    ValueChanged.Add(this, [this, listener = std::move(listener)](bool on) {
        // Turning off is not reported: with index 2, the listener gets 2 on turning on and nothing
        // on turning off.
        if (on)
            listener(_index);
    });
}
