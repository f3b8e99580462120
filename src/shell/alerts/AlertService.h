/*
 * Gives callers one method for each thing a player may be told, so that they name the event and
 * not its wording. The fixed toasts are inline and hand a text key to Inform, Warn or Refuse. The
 * ones that need a number, a time or a currency take it as a parameter. The server errors also
 * take the place of the call, for the log.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"

#include <source_location>
#include <string>

class AlertController;
class ConfigManifestService;
class EventQueue;
class IBetUnlocks;
// Declared this way, both enums have `int` as their underlying type, and their full definitions
// cannot name another.
enum class CurrencyType;
enum class SpinnerType;
struct PlayerCurrency;
struct SimpleServerResponseObject;

/// The game's named toasts, and those for the server's error codes.
class AlertService {
public:
    void NotEnoughLives() { Warn("NotEnoughLives"); }
    void ShowOutOfCoinsAlert() { Warn("OutOfCoinsAlert"); }
    void PiggyBankNotEnoughAmountAlert(CurrencyType type, int amount);
    void CantClaimFreeToolbox(TimeSpan timeLeft);
    void NotEnoughCurrencyForDecorationFix(const PlayerCurrency& currency);

    void ShowOutOfSpinsAlert() { Warn("OutOfSpinsAlert"); }
    void ShowDisableAutoSpin() { Warn("DisableAutospinToContinue"); }
    void AutoDealLocked() { Inform("CardsAutoDealLocked"); }
    void ShowCantLowerBet(SpinnerType type, int lowestBetValue);
    void ShowThisIsMaxBet(SpinnerType type);
    void PyramidEventIsLocked();
    void PyramidIsDone() { Refuse("PyramidFinished"); }

    void TeamIsFull() { Refuse("TeamIsFull"); }
    void TeamIsNotOpen() { Refuse("TeamDoesntAcceptNewMembers"); }
    void YouAreInATeamAlready() { Refuse("YouAreAlreadyInATeam"); }
    void NotEnoughTicketsToJoin() { Refuse("YouDontHaveEnoughTicketsToJoinThisTeam"); }
    void NotEnoughTicketsToSetRequirement() { Refuse("YouDontHaveEnoughTicketsToSetTheRequirementThatHigh"); }
    void CantDecreaseLessThanZero() { Refuse("CantSetTicketsLessThan0"); }
    void TeamNameTooShortError() { Refuse("TeamNameTooShort"); }
    void RegionNotChosenError() { Refuse("TeamRegionNotChosen"); }
    void NameAlreadyExistsError() { Refuse("TeamNameAlreadyExists"); }
    /// With the time until the next plea.
    void CantRequestEnergyDonation(TimeSpan timeLeft);
    void CantDonateEnergyToMyself() { Refuse("CantDonateEnergyToMyself"); }
    void EnergyDonationAlreadyFull() { Refuse("CantDonateMaxEnergyReached"); }
    void DailySpinDonationLimitReached() { Refuse("DailyEnergyDonationLimitReached"); }
    void CurrentRequestStillActive() { Refuse("CurrentRequestIsStillActive"); }
    void AlreadyDonatedToUser() { Refuse("AlreadyDonatedToUser"); }
    void ChatMessageTooShortError() { Refuse("ChatMessageTooShort"); }
    void StopSpammingServerError() { Refuse("PleaseWaitBeforeSubmitting"); }
    void AdminRightsGranted() { Inform("AdminRightsGranted"); }
    void AdminRightsRemoved() { Inform("AdminRightsRemoved"); }

    /// These log their caller as an error.
    void GeneralServerError(std::source_location caller = std::source_location::current());
    // The default argument is evaluated where the call is written, so a helper that wraps this
    // call is logged itself unless it passes its own caller on.
    void SpecificServerError(int64_t code, std::source_location caller = std::source_location::current());
    // A literal 0 converts equally well to a code and to a null pointer, so that call does not
    // compile; `nullptr` picks this overload.
    void SpecificServerError(const SimpleServerResponseObject* response,
                             std::source_location caller = std::source_location::current());
    /// False when the code has no text.
    bool ShowReadableAlertIfFound(int64_t code);

private:
    // The inline methods above pass string literals, which last as long as the program, so a view
    // of the key is enough.
    void Inform(std::string_view key);
    void Warn(std::string_view key);
    void Refuse(std::string_view key);

    Inject<AlertController> _alertController;
    Inject<EventQueue> _eventQueue;
    Inject<ConfigManifestService> _configManifestService;
    Inject<IBetUnlocks> _bets;
    // The `struct` in the argument declares the type on the spot, in place of a forward
    // declaration above.
    Inject<struct PyramidSettings> _pyramidSettings;
};
