/*
 * Declares the popup's controller, whose overrides are private and are reached through its base
 * class; the collect button simply dismisses it, and the claim animations are left to OnClose.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "game/engagement/returning/ReturningRewardWindow.h"
#include "ui/windows/WiredController.h"

class AudioController;
class CurrenciesEvents;
class CurrencyTweens;
class InfoMsngrService;
class PlayerExperienceService;

/// Shows rewards that are already paid; its parameter is their list.
class ReturningRewardController final : public WiredController<ReturningRewardViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ReturningReward; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On("COLLECT REWARD", &ReturningRewardController::Dismiss);
    }
    void Open(const std::any& parameters) override;
    void OnOpen() override;
    void OnClose() override;

    Inject<AudioController> _audio;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerExperienceService> _experience;
    Inject<class VipExperienceService> _vip;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<class BoardGameSideBadge> _boardGameBadge;
    // Filled by Open and emptied by OnClose, so the list is held for one showing.
    std::vector<PlayerCurrency> _rewardData;
};
