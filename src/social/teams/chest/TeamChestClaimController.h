#pragma once

#include "data/currency/PlayerCurrency.h"
#include "social/teams/chest/TeamChestClaimWindow.h"
#include "ui/windows/WiredController.h"

class CurrenciesEvents;
class CurrencyTweens;
class MainMechanicService;
class TeamEventService;

/// Pays the team chest as it opens, and flies the rewards to the header as it closes.
class TeamChestClaimController final : public WiredController<TeamChestClaimViewData> {
public:
    /// The seconds that each kind of reward's flight holds up the close.
    static double FlightSeconds(CurrencyType type);

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamChestClaim; }
    void Open(const std::any& parameters) override;
    void OnWindowBound() override {
        AutomateThroughWindow();
        On("CLOSE", &TeamChestClaimController::ClosePopup);
    }
    void OnOpen() override;
    void OnClose() override;
    /// Once; a second press while the rewards fly is ignored.
    Async<> ClosePopup();

    Inject<TeamEventService> _teamEvents;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<MainMechanicService> _mainMechanic;

    int _eventIdentifier = -1;
    bool _animating = false;
    std::vector<PlayerCurrency> _rewards;
    TeamChestClaimViewData _state;
};
