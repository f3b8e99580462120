/*
 * Decides when to offer the newsletter, checks the typed address and stores the subscription in
 * the profile. `TryOpenNewsletter` opens the window, `OnOpen` fills in a known address, and the
 * input and submit events then work on `_state`. A valid submit writes the record, closes the
 * window and shows an alert.
 */
#include "tools/prompts/NewsletterController.h"

#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "data/profile/PromptRecords.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(NewsletterControllerSettings);
REGISTER_SERVICE(NewsletterController);
REGISTER_WINDOW_KIND(Newsletter, {.SubPopup = true, .BackCloses = false, .Dimmed = false});
REGISTER_COMPONENT(NewsletterWindow);

bool NewsletterController::TryOpenNewsletter() {
    const auto newsletter = _data->Get<NewsletterData>();
    // The subscription is tested first, so that for a subscriber the thresholds are not consulted
    // at all.
    if (newsletter->Subscribed ||
        !UseUpThresholds(_settings->PromptAt, _data->Get<Currencies>()->Tickets, newsletter->TimesSeen))
        return false;
    _ui->Open<NewsletterController>();
    return true;
}

void NewsletterController::OnWindowBound() {
    On(EventEmailChanged, &NewsletterController::InputChanged);
    On(EventSubmitClicked, &NewsletterController::OnSubmit);
    On("CLOSE", &NewsletterController::Dismiss);
}

void NewsletterController::OnOpen() {
    std::string& address = _state.EmailInData.Text;
    // `address` refers into `_state`, so these assignments fill the input. The newsletter's own
    // address wins; the account's is used only when that is empty.
    address = _data->Get<NewsletterData>()->Email;
    if (const auto me = _data->Get<MeUserData>(); me && address.empty())
        address = me->Email;
    SetState(_state);
}

void NewsletterController::OnClose() {
    // Hides the error, so that the next opening does not start with the complaint from this one.
    _state.ErrorData.Disabled = true;
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void NewsletterController::InputChanged(const std::string& text) {
    _state.EmailInData.Text = text;
    // Typing can only take the error away. It appears on submit, so a half-typed address is not
    // marked as wrong.
    if (NumberExtensions::IsValidEmail(text))
        _state.ErrorData.Disabled = true;
}

void NewsletterController::OnSubmit() {
    if (!NumberExtensions::IsValidEmail(_state.EmailInData.Text)) {
        _state.ErrorData.Disabled = false;
        return;
    }
    const auto newsletter = _data->Get<NewsletterData>();
    // The record is complete before the window closes, and the alert quotes the address from it.
    newsletter->Subscribed = true;
    newsletter->Email = _state.EmailInData.Text;
    Dismiss();
    _alerts->ShowAlert(Localize("NewsletterSignedUp", newsletter->Email), AlertType::Normal);
}

void NewsletterWindow::SetState(const ViewData& state) {
    _email->SetState(state.EmailInData);
    _submit->SetState(state.SubmitButtonData);
    _error->SetState(state.ErrorData);
}
