/*
 * Runs a window that takes a new player name. Open stores a proposed text, OnOpen builds fresh
 * view state around it, InputChanged tidies each edit, and Confirm applies the result and closes.
 * The name in _name is the one that counts; _state is what the window shows, and Refresh derives
 * the button backgrounds from the name before pushing it.
 */
#include "social/friends/rename/RenameDialogController.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/friends/rename/Renaming.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RenameDialogController);
REGISTER_WINDOW_KIND(RenameDialog, {.PopupRank = 110});
REGISTER_COMPONENT(RenameDialogWindow);

void RenameDialogWindow::SetState(const ViewData& state) {
    _input->SetState(state.InputFieldData);
    _confirm->SetState(state.ButtonConfirmData);
    _yes->SetActive(state.ConfirmBackgroundYes);
    _no->SetActive(state.ConfirmBackgroundNo);
    _placeholder->SetTagsEnabled(false);
    _placeholder->SetText(state.Placeholder);
}

void RenameDialogController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null, not an exception, when the parameter is empty or
    // holds another type; the name then starts empty.
    const auto* proposed = std::any_cast<std::string>(&parameters);
    _name = proposed ? *proposed : std::string();
    WiredController::Open(parameters);
}

void RenameDialogController::OnWindowBound() {
    On("CLOSE", &RenameDialogController::Dismiss);
    On<std::string>("EVENT_RENAME_INPUT_CHANGED", [this](const std::string& text) { InputChanged(text); });
    On("EVENT_CONFIRM_RESSED", &RenameDialogController::Confirm);
}

void RenameDialogController::OnOpen() {
    // The field is the one of the last showing, with what was typed there: only a higher count makes it take the text.
    const int shown = _state.InputFieldData.Dirty;
    _state = {};
    _state.InputFieldData.Dirty = shown;
    const auto me = _library->Get<MeUserData>();
    _state.Placeholder = me ? me->GetName() : std::string();
    _state.InputFieldData.Text = _name;
    ++_state.InputFieldData.Dirty;
    Refresh();
}

void RenameDialogController::InputChanged(const std::string& text) {
    _name = std::string(Strings::Trim(text));
    // Trimming came first, so outer spaces do not use up the limit. With _max at 10, a text of 12
    // characters is cut to its first 10 and put back into the field.
    if (Utf8::Length(_name) > _max) {
        _name = std::string(Utf8::Prefix(_name, _max));
        _signal->Fire(ShowAlertSignal{Localize("PlayerNameMaxLenIsX", _max), AlertType::Error});
        _state.InputFieldData.Text = _name;
        ++_state.InputFieldData.Dirty;
    }
    Refresh();
}

void RenameDialogController::Confirm() {
    // With _min at 1 only an empty name fails, which includes typed spaces, since InputChanged
    // trims them. The window stays open for another try.
    if (Utf8::Length(_name) < _min) {
        _signal->Fire(ShowAlertSignal{Localize("PlayerNameTooShort"), AlertType::Error});
        return;
    }
    Renaming::Apply(_name, *_library, *_signal, *_connection);
    Dismiss();
}

void RenameDialogController::Refresh() {
    _state.ConfirmBackgroundYes = !_name.empty();
    _state.ConfirmBackgroundNo = !_state.ConfirmBackgroundYes;
    SetState(_state);
}
