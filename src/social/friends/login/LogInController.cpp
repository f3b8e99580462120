/*
 * Runs the login window, from waiting for the profile to leaving as a guest or with a network
 * login. It opens with its buttons hidden; OnUpdate waits for the player's record and the server
 * time, then either shows the choice or connects a player who already has a network id. Logging in
 * goes through FacebookDataProvider, whose done and failed events come back to OnLoginDone and
 * OnLoginFailed. CreateLogInData rebuilds the view state for these steps, and _shown records
 * whether the buttons are up.
 */
#include "social/friends/login/LogInController.h"

#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/ui/Label.h"
#include "net/telemetry/EventQueue.h"
#include "platform/login/IFacebookLogin.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/login/LoginSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(LogInController);
REGISTER_WINDOW_KIND(LogIn, {.PopupRank = 139, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(AppleSignInView);
REGISTER_COMPONENT(AreYouSureLoginView);
REGISTER_COMPONENT(BonusSpinsView);
REGISTER_COMPONENT(LogInWindow);

namespace {

/// This game offers no sign-in with the other phone platform's account.
constexpr bool AppleSignInAvailable = false;

} // namespace

void AppleSignInView::Render() {
    // The button is an optional child, so a layout without it is valid and nothing is drawn.
    if (_button)
        _button->SetState({"", true});
}

void BonusSpinsView::Render() {
    _text->SetText(Localize("LoginSpinsBonus", State.Text));
}

void LogInWindow::SetState(const ViewData& state) {
    _play->SetState(state.PlayState);
    _logIn->SetState(state.LogInState);
    _bonus->SetState(state.BonusSpinsData);
    _areYouSure->SetState(state.AreYouSureData);
    // The choice gives way to the question, and is hidden with its buttons.
    _choice->SetActive(state.AreYouSureData.Disabled && !state.PlayState.Disabled);
}

bool LogInController::OpenInPlaceOf(UiOrchestrator& orchestrator, const IFacebookLogin& network, TypeId closing) {
    // With a login in place nothing is opened and the closing window stays as it is; the caller
    // learns this from the false.
    if (network.IsLoggedIn())
        return false;
    orchestrator.OpenAndClose(TypeId::Of<LogInController>(), closing);
    return true;
}

void LogInController::OnWindowBound() {
    On(EventGuest, &LogInController::GuestPressed);
    On(AreYouSureLoginView::EventGuestConfirmed, &LogInController::GuestConfirmed);
    // Both login buttons take the same path; the flag only tells telemetry whether the press came
    // from the guest question.
    On(EventLogIn, [this] { LogIn(false); });
    On(AreYouSureLoginView::EventLogIn, [this] { LogIn(true); });
    On(EventApple, [] {});
    _signal->Subscribe<ContinueGuestSignal>(this, [this] { GuestConfirmed(); });
    _signal->Subscribe<LoadCompletedSignal>(this, [] {});
}

void LogInController::UnbindWindow() {
    // Both subscriptions are made in OnWindowBound with this controller as the key, so they have
    // to be dropped here, before the base class unbinds the window.
    _signal->Unsubscribe<ContinueGuestSignal>(this);
    _signal->Unsubscribe<LoadCompletedSignal>(this);
    WiredController::UnbindWindow();
}

void LogInController::OnOpen() {
    // The order matters: OnClose removes the first id from FbLoginDone and the second from
    // FbLoginFailed.
    _providerListeners = {_facebook->FbLoginDone.Add(this, &LogInController::OnLoginDone),
                          _facebook->FbLoginFailed.Add(this, &LogInController::OnLoginFailed)};
    _firstFrame = true;
    CreateLogInData(true);
}

void LogInController::OnClose() {
    _facebook->FbLoginDone.Remove(_providerListeners.at(0));
    _facebook->FbLoginFailed.Remove(_providerListeners.at(1));
    _providerListeners.clear();
}

// Builds the state from scratch, so a guest question that was open is closed by it. With disabled
// true the choice is hidden as well, and _shown becomes false, which lets OnUpdate decide again.
void LogInController::CreateLogInData(bool disabled) {
    const auto me = _library->Get<MeUserData>();
    const bool appleContinue = me && !me->AppleId.empty();
    const AppleSignInViewData apple{{EventApple, disabled},
                                    {AreYouSureLoginView::EventGuestConfirmed, disabled},
                                    {EventLogIn, disabled},
                                    appleContinue,
                                    !AppleSignInAvailable};
    _state = {.PlayState = {EventGuest, disabled},
              .LogInState = {EventLogIn, disabled},
              .AreYouSureData = {true, {}},
              .AreYouSureDataApple = {true, apple},
              .BonusSpinsData = {_loginBonusSpinsText, true},
              .AppleSignIn = {{EventApple, disabled},
                              {EventGuest, disabled},
                              {EventLogIn, disabled},
                              appleContinue,
                              !AppleSignInAvailable}};
    SetState(_state);
    _shown = !disabled;
}

void LogInController::OnUpdate() {
    // Runs on the first update after each opening, ahead of the early return below, so the section
    // changes even while the profile is still loading.
    if (std::exchange(_firstFrame, false))
        _orchestrator->GoToSection(2, SectionChangeType::Click, UiBlueprintType::LogIn);
    const auto me = _library->Get<MeUserData>();
    // Until both the record and the server time exist this simply tries again on the next update.
    // Once the buttons are shown there is nothing left to decide.
    if (!me || !ServerTime::Initialized() || _shown)
        return;
    // No stored network id means the player has to choose. With an id the login starts without a
    // press, and the exchange spends the flag so that later updates don't start it again.
    if (me->FbId.empty())
        CreateLogInData(false);
    else if (std::exchange(_changeInfoOnce, false))
        _facebook->FbConnect(UiBlueprintType::LogIn);
}

void LogInController::GuestPressed() {
    const auto stats = _library->Get<GameStats>();
    // Someone who has spun at least once is not asked again: with TotalSpins 1 the guest goes
    // straight in, with 0 or without stats the question comes first.
    if (stats && stats->TotalSpins >= 1) {
        GuestConfirmed();
        return;
    }
    _state.AreYouSureDataApple.Disabled = true;
    // Clearing this one flag swaps the views: LogInWindow::SetState shows the choice only while
    // the question is disabled, so it now turns false and hides the choice.
    _state.AreYouSureData.Disabled = false;
    SetState(_state);
}

// Shared end of three routes: a guest press by a player who has spun, the confirmation in the
// question, and ContinueGuestSignal from elsewhere.
void LogInController::GuestConfirmed() {
    _events->Enqueue("log-in", "guest");
    _signal->Fire<LoggedInGameSignal>();
    Dismiss();
}

void LogInController::LogIn(bool fromPrompt) {
    if (_network->IsLoggedIn())
        return;
    _connectFromPrompt = fromPrompt;
    CreateLogInData(true);
    _facebook->FbConnect(UiBlueprintType::LogIn);
}

// The telemetry entry and the closing are handed to the main thread together. A login that
// OnUpdate started by itself, with no earlier press in the question, is reported as
// "facebook-immediate", because _connectFromPrompt is still false.
void LogInController::OnLoginDone() {
    // The controller is a service of the scene, which outlives the handover.
    _async->MoveToMainThread([this] {
        _events->Enqueue("log-in", _connectFromPrompt ? "facebook-in-prompt" : "facebook-immediate");
        Dismiss();
    });
}

void LogInController::OnLoginFailed() {
    // Brings back the plain choice, not the question, even if the attempt began there. A player
    // with a stored network id gets the buttons through this call, since OnUpdate shows them only
    // for an empty id.
    CreateLogInData(false);
}

// Automation always plays on as a guest: it presses the guest button, or the confirmation when the
// question is open. Without a window there is no action.
std::unique_ptr<IAutomationAction> LogInController::Automate(IAutomationStrategy&) {
    return Window ? Window->GetAction(_state.AreYouSureData.Disabled ? EventGuest
                                                                     : AreYouSureLoginView::EventGuestConfirmed)
                  : nullptr;
}
