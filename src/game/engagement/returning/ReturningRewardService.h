#pragma once

#include "engine/di/Inject.h"

class CurrencyTweens;
class DataLoader;
class EventQueue;
class PlayerCurrencyService;
class PopupOrchestrator;
class ReturningRewardsHolder;
class UiOrchestrator;
struct PlayerCurrency;

/// Pays what the server has kept for a returning player. The header goes on showing the old amounts until it is
/// collected.
class ReturningRewardService {
public:
    /// True if it has opened the popup.
    bool CheckRewardPopup();

private:
    void FreezeDisplaysAndGiveCurrencies(const std::vector<PlayerCurrency>& rewards);

    Inject<UiOrchestrator> _orchestrator;
    Inject<PopupOrchestrator> _popups;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<EventQueue> _eventQueue;
    Inject<ReturningRewardsHolder> _holder;
    Inject<PlayerCurrencyService> _currency;
    Inject<DataLoader> _dataLoader;
    Inject<class BoardGameSideBadge> _boardGameBadge;
};
