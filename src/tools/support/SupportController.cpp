/*
 * Runs the support form from opening to the answer of the service. Open prepares either the full
 * message field or the two-part report form, Follow copies typing into `_supportData`, and Send
 * checks and sends a copy of it. OnAnswer then either leaves the form for another try or clears it
 * and opens the thank-you window.
 */
#include "tools/support/SupportController.h"

#include "data/records/UserData.h"
#include "shell/alerts/AlertController.h"
#include "shell/menu/MenuSources.h"
#include "social/teams/TeamSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SupportController);
REGISTER_WINDOW_KIND(Support, {.SubPopup = true});
REGISTER_MENU_ENTRY(SupportController, {.Event = "SUPPORT", .OverMenu = true});
REGISTER_SERVICE(SupportSentController);
REGISTER_WINDOW_KIND(SupportSent, {.SubPopup = true});

namespace {

constexpr const char* SendFailure = "Something went wrong";

} // namespace

void SupportController::Open(const std::any& parameters) {
    // Only the messages are emptied here; the email goes in Clear.
    _state.MessagePartial1Data.Text = _state.MessageFullData.Text = _state.MessagePartial2Data.Text = "";
    _supportData.Message = "";
    if (const auto* type = std::any_cast<SupportType>(&parameters)) {
        _supportData.Type = *type;
        // The prepared text goes into the form data as well as the field, because Follow copies
        // only what is typed.
        if (*type == SupportType::PurchaseFailure)
            _supportData.Message = _state.MessageFullData.Text = Localize("SupportPurchaseFailedMessage");
    } else if (const auto* user = std::any_cast<std::shared_ptr<UserData>>(&parameters)) {
        _supportData.Type = SupportType::ReportUser;
        _state.MessagePartial1Data.Text = Localize("IWishToReportUserX", (*user)->UserId());
    }
    // A report swaps the full field for the two partial ones, so only one of the inputs that write
    // to Message is enabled at a time.
    const bool reports = _supportData.Type == SupportType::ReportUser;
    _state.MessageFullData.Disabled = reports;
    _state.MessagePartial1Data.Disabled = _state.MessagePartial2Data.Disabled = !reports;
    WiredController::Open(parameters);
}

void SupportController::OnWindowBound() {
    Follow(_state.EmailData, _supportData.Email);
    Follow(_state.MessageFullData, _supportData.Message);
    Follow(_state.MessagePartial2Data, _supportData.Message);
    On(EventSend, &SupportController::Send);
    On("CLOSE", [this] {
        Clear();
        Dismiss();
    });
}

// The handler keeps references to `field` and `value`, so both must be members of this controller
// and never locals.
void SupportController::Follow(SimpleUiInputViewData& field, std::string& value) {
    On<std::string>(std::string_view(field.EventName), [this, &field, &value](const std::string& text) {
        value = field.Text = text;
        SetState(_state);
    });
}

void SupportController::Send() {
    if (_sending)
        return;
    // Checks the message without the report line, which is added only below.
    if (const SupportDataValid check = _supportData.IsDataValid(); check != SupportDataValid::Valid) {
        const char* key = check == SupportDataValid::Email ? "SupportErrEmail" : "SupportErrLength";
        return _alerts->ShowAlert(Localize(key), AlertType::Error);
    }
    // Works on a copy so that a second try does not add the report line twice: "rude" is sent as
    // the line, a line break and "rude", while `_supportData` still holds "rude".
    SupportData form = _supportData;
    if (const std::string& reportLine = _state.MessagePartial1Data.Text; !reportLine.empty())
        form.Message = reportLine + "\n" + form.Message;
    // Set before the call, because an answer arriving during it would clear the flag first and
    // leave it stuck at true.
    _sending = true;
    // The type is captured, since closing the window resets `_supportData` before a late answer. A
    // false return is handled like a refusal.
    if (!_support->SendMessage(form, [this, type = form.Type](bool accepted) { OnAnswer(accepted, type); }))
        OnAnswer(false, form.Type);
}

void SupportController::OnAnswer(bool accepted, SupportType type) {
    _sending = false;
    if (!accepted)
        return _alerts->ShowAlert(SendFailure, AlertType::Error);
    if (type == SupportType::ReportUser)
        _signal->Fire<TeamMemberReportedSignal>();
    Clear();
    _ui->OpenAndClose<SupportSentController, SupportController>();
}

// Resets the form data whole, type included, but only the texts in `_state`, whose event names
// must survive for the next opening.
void SupportController::Clear() {
    _supportData = {};
    _state.EmailData.Text = _state.MessageFullData.Text = "";
    _state.MessagePartial1Data.Text = _state.MessagePartial2Data.Text = "";
}
