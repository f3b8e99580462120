/*
 * Turns situations in the game into localized messages with a severity, and hands them to
 * `AlertController`, which keeps just the latest one. Plain messages go through `Inform`, `Warn`
 * or `Refuse` by key, while those with a number or a time build their text first. Server failures
 * narrow down from response to code, and fall back on the general alert when neither gives a
 * readable text.
 */
#include "shell/alerts/AlertService.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/PlayerCurrency.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/base/Log.h"
#include "net/Countdown.h"
#include "net/hub/SimpleServerResponseObject.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/SpinQueries.h"
#include "shell/settings/PyramidSettings.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(AlertService);

void AlertService::Inform(std::string_view key) {
    _alertController->ShowAlert(Localize(key), AlertType::Normal);
}

void AlertService::Warn(std::string_view key) {
    _alertController->ShowAlert(Localize(key), AlertType::Warning);
}

void AlertService::Refuse(std::string_view key) {
    _alertController->ShowAlert(Localize(key), AlertType::Error);
}

void AlertService::PiggyBankNotEnoughAmountAlert(CurrencyType type, int amount) {
    ShowOutOfCoinsAlert();
    std::string text;
    if (type == CurrencyType::Coins)
        text = Localize("PiggyBankEventNoCoinAlert", amount);
    else if (type == CurrencyType::Energy)
        text = Localize("PiggyBankEventNoEnergyAlert", amount);
    _alertController->ShowAlert(std::move(text), AlertType::Error);
}

void AlertService::CantClaimFreeToolbox(TimeSpan timeLeft) {
    _alertController->ShowAlert(
        Localize("FreeToolboxAvailableIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(timeLeft))),
        AlertType::Error);
}

void AlertService::NotEnoughCurrencyForDecorationFix(const PlayerCurrency& currency) {
    _alertController->ShowAlert(Format("Need {} more to fix this", Localization::Instance().GetLocalizedText(currency)),
                                AlertType::Error);
}

void AlertService::ShowCantLowerBet(SpinnerType type, int lowestBetValue) {
    // The pyramid's text takes no number, so `lowestBetValue` counts for the other spinners alone:
    // 5 becomes the argument "X5".
    if (type == SpinnerType::Pyramid)
        return Warn("ThisIsTheSmallestBetCurrentlyAvailable");
    _alertController->ShowAlert(Localize("CantLowerBet", Format("X{}", lowestBetValue)), AlertType::Warning);
}

void AlertService::ShowThisIsMaxBet(SpinnerType type) {
    if (type == SpinnerType::Pyramid)
        return Warn("ThisIsTheLargestBetCurrentlyAvailableUnlocknewquests");
    // Checked before the lookup below, so the spin count of a next unlock is asked for only while
    // unlocks remain.
    if (_bets->BetUnlocksDone())
        return Warn("ThisIsMaxBet");
    const int spins = _bets->GetNextBetUnlockSpinAmount(_bets->GetMaxBetIndex(type));
    _alertController->ShowAlert(Localize("HigherBetsUnlockedAt", spins), AlertType::Warning);
}

void AlertService::PyramidEventIsLocked() {
    const int destination = _pyramidSettings->UnlockDestination;
    _alertController->ShowAlert(Localize("UnlocksAtDestinationNoBreak", destination), AlertType::Error);
}

void AlertService::CantRequestEnergyDonation(TimeSpan timeLeft) {
    // The group changes the wording alone, dice or energy; the time left is formatted the same way
    // for both.
    const bool dice = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    _alertController->ShowAlert(Localize(dice ? "RequestDiceCooldown" : "RequestEnergyCooldown",
                                         DateTimeExtensions::ToShortTimeString(Countdown::Left(timeLeft))),
                                AlertType::Error);
}

// Logs the place given in `caller` and queues an event, while the player sees just a general text.
void AlertService::GeneralServerError(std::source_location caller) {
    Log::Error("Server error in {}, line {}", caller.function_name(), caller.line());
    _eventQueue->Enqueue("server_error_alert");
    Refuse("ThereWasAProblemCommunicatingWithServers");
}

// A code with its own text ends here, without the log entry and the event of `GeneralServerError`.
void AlertService::SpecificServerError(int64_t code, std::source_location caller) {
    if (!ShowReadableAlertIfFound(code))
        GeneralServerError(caller);
}

// A null response has no code to look up, so it goes straight to the general alert. Otherwise the
// server's message is only logged, and the code alone chooses what the player reads.
void AlertService::SpecificServerError(const SimpleServerResponseObject* response, std::source_location caller) {
    Log::Error("Trace:{}, line {}", caller.function_name(), caller.line());
    if (!response)
        return GeneralServerError(caller);
    Log::Error("Server Error code:{} message:{}", response->Code, response->Message);
    SpecificServerError(response->Code, caller);
}

bool AlertService::ShowReadableAlertIfFound(int64_t code) {
    const std::string key = Format("ErrorCode{}", code);
    const std::string text = Localize(key);
    // An empty result or the key itself counts as no text. For code 42, getting "ErrorCode42" back
    // returns false, shows nothing and leaves the alert to the caller.
    if (text.empty() || text == key)
        return false;
    _alertController->ShowAlert(text, AlertType::Error);
    return true;
}
