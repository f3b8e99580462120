/*
 * Hands one view-data struct down to the pages of the consent window and turns presses into the
 * event strings of ConsentController. State goes down through SetState to the partner rows, pages
 * and switches; presses come back up through UIViewExtensions::Send. Nothing here stores an answer
 * or turns a page itself, as the events only ask for it.
 */
#include "tools/settings/ConsentWindow.h"

#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "tools/settings/ConsentController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(ConsentPrivacyRow);
REGISTER_COMPONENT(ConsentPrivacyRowGroup);
REGISTER_COMPONENT(ConsentManageOptionsView);
REGISTER_COMPONENT(ConsentButtonView);
REGISTER_COMPONENT(ConsentWindow);

void ConsentPrivacyRow::OnCreated() {
    // State is read at the press, not when the handler is added, so a row that has been given
    // another partner since then sends the current one.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventButtonClick, State); });
}

void ConsentPrivacyRow::Render() {
    _provider->SetText(State.Provider);
    _link->SetText(State.ProviderLink);
}

void ConsentManageOptionsView::SetState(const ViewData& state) {
    _analytics->SetState(state.AnalyticsData);
    _advertising->SetState(state.AdvertisingData);
    UIView::SetState(state);
}

void ConsentManageOptionsView::OnCreated() {
    _agree->Clicked.Add(this, &ConsentManageOptionsView::PressedAgree);
}

void ConsentManageOptionsView::PressedAgree() {
    // Reads what the switches show, not this view's own State. With analytics on and advertising
    // off, it sends WARNING; only with both on does it send CONSENT.
    const bool allowsAll = _analytics->IsOn && _advertising->IsOn;
    UIViewExtensions::Send(*this, allowsAll ? ConsentController::Consent : ConsentController::ToWarning,
                           Ref<ConsentManageOptionsView>(this));
}

void ConsentButtonView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("page", _page);
    markup.Read("consent", _consents);
    markup.Read("refuse", _refuses);
}

void ConsentButtonView::OnCreated() {
    // Subtype runs at each press, so it does not matter whether Configure has already read the
    // markup when this handler is added.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Subtype(), State); });
}

// Refusing wins over consenting, and both win over the page: a button with `consent` and the page
// Warning sends CONSENT. MainRow and MainEu both end in the default and send MAIN.
const char* ConsentButtonView::Subtype() const {
    if (_refuses)
        return ConsentController::NotConsent;
    if (_consents)
        return ConsentController::Consent;
    switch (_page) {
    case ConsentState::Manage: return ConsentController::ToManage;
    case ConsentState::ManageOptions: return ConsentController::ToManageOptions;
    case ConsentState::Warning: return ConsentController::ToWarning;
    default: return ConsentController::ToMain;
    }
}

void ConsentWindow::SetState(const ViewData& state) {
    _analytics->SetState(state.Analytics);
    _advertising->SetState(state.Advertising);
    _main->SetState(state.Main);
    _mainEu->SetState(state.MainEu);
    _manage->SetState(state.Manage);
    _manageOptions->SetState(state.ManageOptions);
    _warning->SetState(state.Warning);
}

// Ignores `target` and presses the first consent button found, or idles when there is none.
std::unique_ptr<IAutomationAction> ConsentWindow::GetAction(std::string_view target) {
    if (auto* button = Object().GetComponentInChildren<ConsentButtonView>())
        return std::make_unique<PressOnProp>(button->Object());
    return std::make_unique<IdleAction>();
}
