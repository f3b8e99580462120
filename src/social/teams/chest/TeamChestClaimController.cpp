/*
 * Claims an ended team chest as its popup opens and plays the rewards' flights before the popup
 * closes. Open resets what the last run left and reads the event's identifier; OnOpen holds the
 * header's values, hands the rewards to the claim and fills the window. ClosePopup then flies the
 * same _rewards list and dismisses, and OnClose releases what is still held. The holds must come
 * before the claim and the releases after it, or the header would show the new amounts before the
 * flight.
 */
#include "social/teams/chest/TeamChestClaimController.h"

#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "engine/async/Wait.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/teams/chest/TeamEventService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamChestClaimController);
// Back and taps outside do not close the popup, which leaves the window's own "CLOSE" message to
// start the flights.
REGISTER_WINDOW_KIND(TeamChestClaim, {.PopupRank = 119, .BackCloses = false, .TapOutsideCloses = false});

double TeamChestClaimController::FlightSeconds(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins: return 0.5;
    case CurrencyType::Energy:
    case CurrencyType::TeamToken: return 1;
    case CurrencyType::HardCurrency: return 2;
    // Zero means that the kind has no flight: ClosePopup skips such a reward altogether.
    default: return 0;
    }
}

void TeamChestClaimController::Open(const std::any& parameters) {
    // The controller serves one popup after another, so each run starts clean. If _animating
    // stayed true from the last close, ClosePopup would return at once and the popup could not be
    // closed.
    _eventIdentifier = -1;
    _rewards.clear();
    _animating = false;
    if (const int* identifier = std::any_cast<int>(&parameters))
        _eventIdentifier = *identifier;
    if (_eventIdentifier == -1) {
        // Without an identifier nothing has been loaded or claimed. _rewards was just emptied, so
        // ClosePopup has nothing to fly and goes straight to Dismiss.
        ClosePopup();
        return;
    }
    WiredController::Open(parameters);
}

void TeamChestClaimController::OnOpen() {
    _state.RewardData.clear();
    _state.TitleData.Text = Localize("TeamChest", "<#FFFFFF>", "<#FFFFFF>");
    _rewards = _teamEvents->GetTeamEventRewards(_eventIdentifier);
    _state.RewardData = TeamEventService::CreateRewardViewDatas(_rewards, true);
    // The header waits for the flight.
    if (std::ranges::count(_rewards, CurrencyType::Coins, &PlayerCurrency::Type) > 0)
        _currencyTweens->FreezeCoins(true);
    if (std::ranges::count(_rewards, CurrencyType::HardCurrency, &PlayerCurrency::Type) > 0)
        _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, true);
    // Lives without coins wait too: closing lets them go (`FreezeCoins(false)` releases the lives).
    if (std::ranges::count(_rewards, CurrencyType::Energy, &PlayerCurrency::Type) > 0)
        _currencyTweens->HoldDisplayValue(CurrencyType::Energy, true);
    // Claims only after the freezes above, with the same list that the window shows and ClosePopup
    // later flies.
    _teamEvents->ClaimTeamEvent(_eventIdentifier, _rewards);
    SetState(_state);
}

Async<> TeamChestClaimController::ClosePopup() {
    if (std::exchange(_animating, true))
        co_return;
    // The seconds still to wait before the next flight that must stand alone. For coins, energy
    // and hard currency: coins start at 0 and set 0.5; energy starts beside them and raises the
    // wait to 1.5; hard currency starts at 1.5 and sets 2, so the popup goes at 3.5 seconds.
    double delay = 0;
    for (const PlayerCurrency& reward : _rewards) {
        const double flight = FlightSeconds(reward.Type);
        if (flight == 0)
            continue;
        // Energy does not wait for the flight before it, but its own second still holds up
        // whatever comes next.
        if (reward.Type == CurrencyType::Energy) {
            _currenciesEvents->PlayClaimAnimation(reward, false);
        } else {
            co_await Delay(delay);
            delay = 0;
            _currenciesEvents->PlayClaimAnimation(reward, false);
            if (reward.Type == CurrencyType::Coins || reward.Type == CurrencyType::HardCurrency)
                _currencyTweens->FreezeDisplayValue(reward.Type, false);
        }
        delay += flight;
    }
    co_await Delay(delay);
    Dismiss();
}

// Releases the holds whether or not a flight already did, so that a popup closed by another path
// does not leave the header frozen. The auto spin check comes last, once the values are free.
void TeamChestClaimController::OnClose() {
    _currencyTweens->FreezeCoins(false);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
