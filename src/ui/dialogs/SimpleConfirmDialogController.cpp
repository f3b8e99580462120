/*
 * Asks a yes-or-no question: Open fills in the texts and stores two callbacks, and a button runs
 * its callback and dismisses the dialog.
 */
#include "ui/dialogs/SimpleConfirmDialogController.h"

#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SimpleConfirmDialogController);
REGISTER_WINDOW_KIND(SimpleConfirmDialog, {.SubPopup = true});
REGISTER_COMPONENT(SimpleConfirmDialogWindow);

void SimpleConfirmDialogController::OnWindowBound() {
    On("BTN_CLOSE_PRESSED", &SimpleConfirmDialogController::Dismiss);
    // The callback is looked up at the press, so it is the one stored by the latest Open.
    On("BTN_YES_PRESSED", [this] { Answer(_callbackYes); });
    On("BTN_NO_PRESSED", [this] { Answer(_callbackNo); });
}

void SimpleConfirmDialogController::Open(const std::any& parameters) {
    // Parameters of another type give null here; the dialog then opens with its earlier state and
    // callbacks.
    if (const auto* question = std::any_cast<PackedParams>(&parameters)) {
        // Empty button texts fall back to the localized "Yes" and "No".
        SetState({
            .ButtonYesData = {"BTN_YES_PRESSED", question->DisabledYes},
            .ButtonNoData = {"BTN_NO_PRESSED", question->DisabledNo},
            .TextData = {.Text = question->Text},
            .TextYesData = question->TextYes.empty() ? Localize("Yes") : question->TextYes,
            .TextNoData = question->TextNo.empty() ? Localize("No") : question->TextNo,
        });
        _callbackYes = question->CallbackYes;
        _callbackNo = question->CallbackNo;
    }
    WiredController::Open(parameters);
}

void SimpleConfirmDialogController::Answer(const std::function<void()>& callback) {
    // An answer without a callback only closes the dialog.
    if (callback)
        callback();
    Dismiss();
}
