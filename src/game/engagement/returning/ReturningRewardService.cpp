/*
 * Takes the pending rewards out of the holder, opens the popup with them, pays them behind frozen
 * displays, then saves and reports them. Emptying the holder as it is read means that a second
 * call does not pay the same rewards again. Each deposit comes after that reward's freeze, or the
 * header could show the new amount too early.
 */
#include "game/engagement/returning/ReturningRewardService.h"

#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/ReturningRewardsHolder.h"
#include "game/boardgame/BoardGameSideBadge.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/UiOrchestrator.h"

class ReturningRewardController;

REGISTER_SERVICE(ReturningRewardService);

bool ReturningRewardService::CheckRewardPopup() {
    // While another popup is up the rewards stay pending for a later call.
    if (_holder->PendingRewards().empty() || _popups->HasAnyPopupUp())
        return false;
    const std::vector<PlayerCurrency> rewards = std::exchange(_holder->PendingRewards(), {});
    _orchestrator->Open<ReturningRewardController>(rewards);
    FreezeDisplaysAndGiveCurrencies(rewards);
    // Saved after the deposits, so that the local save includes them.
    _dataLoader->SaveLocal();

    Json paid = Json::Object();
    for (const PlayerCurrency& reward : rewards)
        paid.Set(ToString(reward.Type), reward.Count);
    _eventQueue->Enqueue("ReturningReward", std::move(paid));
    return true;
}

void ReturningRewardService::FreezeDisplaysAndGiveCurrencies(const std::vector<PlayerCurrency>& rewards) {
    using enum CurrencyType;
    for (const PlayerCurrency& reward : rewards) {
        // Coins and shield minutes have their values reset before the freeze; hard currency is
        // only frozen.
        if (reward.Type == Coins || reward.Type == ShieldMinutes)
            _currencyTweens->ResetValues(reward.Type);
        if (reward.Type == Coins || reward.Type == ShieldMinutes || reward.Type == HardCurrency)
            _currencyTweens->FreezeDisplayValue(reward.Type, true);
        // Lives reach the header when the popup closes, with or without coins beside them.
        if (reward.Type == Energy)
            _currencyTweens->HoldDisplayValue(Energy, true);
        if (reward.Type == Rolls)
            _boardGameBadge->FreezeBoardGameBadge(true);
        _currency->TryDeposit(reward, CurrencyOperationContext::ReturningReward());
    }
}
