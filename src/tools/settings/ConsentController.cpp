/*
 * Leads the player through the consent pages and stores the answer. `_currentState` names the page
 * on show, and `UpdateState` turns it and the two toggles into the window's data. The toggles are
 * working copies, read from the profile in `OnOpen` and written back only by `Answer`, which also
 * informs the ad services and closes the window.
 */
#include "tools/settings/ConsentController.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "game/engagement/ads/AdService.h"
#include "platform/ads/IAdsConsent.h"
#include "platform/browser/IBrowser.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ConsentControllerSettings);
REGISTER_SERVICE(ConsentController);
REGISTER_WINDOW_KIND(Consent, {.ScreenPiece = true, .BackClosesBeforePopups = true});

void ConsentController::Open(const std::any& parameters) {
    // The pointer form of `any_cast` gives null instead of throwing when the parameters are empty
    // or of another type, and `MainEu` is shown then.
    const State* page = std::any_cast<State>(&parameters);
    // Set before the base `Open`, so that the page is known by the time `OnOpen` draws it.
    _currentState = page ? *page : State::MainEu;
    WiredController::Open(parameters);
}

void ConsentController::OnWindowBound() {
    AutomateThroughWindow();
    On(ToMain, [this] { TurnTo(State::MainEu); });
    On(ToManage, [this] { TurnTo(State::Manage); });
    On(ToManageOptions, [this] { TurnTo(State::ManageOptions); });
    On(ToWarning, [this] { TurnTo(State::Warning); });
    On(SettingsToggleView::EventButtonPressed, &ConsentController::Toggle);
    On<PrivacyProviderData>(ConsentPrivacyRow::EventButtonClick,
                            [this](const PrivacyProviderData& row) { _browser->OpenURL(row.ProviderLink); });
    On(Consent, [this] { Answer(true); });
    On(NotConsent, [this] { Answer(false); });
}

void ConsentController::OnOpen() {
    _state.Analytics = _settings->Analytics;
    _state.Advertising = _settings->Advertising;
    // Without stats the toggles keep the values they already had.
    if (const auto stats = _data->Get<GameStats>()) {
        _analyticsOn = stats->SupportPrivacyPolicy;
        _advertisingOn = stats->SupportAdvertisement;
    }
    UpdateState();
}

void ConsentController::OnUpdate() {
    // Sends the state once more on the frame after the options page was updated, then rests until
    // the next `UpdateState`.
    if (std::exchange(_updateStates, false))
        SetState(_state);
}

void ConsentController::TurnTo(State page) {
    _currentState = page;
    UpdateState();
}

void ConsentController::Toggle(const SettingsToggleViewData& toggle) {
    // A toggle of another type changes nothing, though the state is still sent again.
    if (toggle.Type == ToggleType::Advertising)
        _advertisingOn = !_advertisingOn;
    else if (toggle.Type == ToggleType::Analytics)
        _analyticsOn = !_analyticsOn;
    UpdateState();
}

void ConsentController::UpdateState() {
    // The flag means disabled, so a page is switched off unless it is the current one, and at most
    // one shows.
    _state.Main = EmptyViewViewData(_currentState != State::MainRow);
    _state.MainEu = EmptyViewViewData(_currentState != State::MainEu);
    _state.Manage = EmptyViewViewData(_currentState != State::Manage);
    _state.Warning = EmptyViewViewData(_currentState != State::Warning);
    _state.ManageOptions.AnalyticsData.On = _analyticsOn;
    _state.ManageOptions.AdvertisingData.On = _advertisingOn;
    _state.ManageOptions.Disabled = _currentState != State::ManageOptions;
    _updateStates = _currentState == State::ManageOptions;
    SetState(_state);
}

void ConsentController::Answer(bool consents) {
    _ads->SetHasUserConsent(consents);
    _adService->SetATE(consents);
    if (const auto stats = _data->Get<GameStats>()) {
        // Consent turns both on whatever the toggles say. Without it the toggles decide: analytics
        // on and advertising off are stored as true and false.
        stats->SupportPrivacyPolicy = consents || _analyticsOn;
        stats->SupportAdvertisement = consents || _advertisingOn;
        // Set for a refusal as well: it records that the player has answered, not what the answer
        // was.
        stats->PrivacyPolicyAccepted = true;
    }
    Dismiss();
}
