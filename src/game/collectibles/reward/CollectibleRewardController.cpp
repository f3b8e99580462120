/*
 * Shows the reward of one collectible and plays the claim animations when the window closes. Open
 * takes the row and looks up its reward list, OnOpen adds the list up into coin and energy totals
 * and builds the texts, and OnClose marks the reward as collected and starts an animation for each
 * total above zero. The totals stay in the controller from OnOpen to OnClose, so both work with
 * the same amounts.
 */
#include "game/collectibles/reward/CollectibleRewardController.h"

#include "core/extensions/NumberExtensions.h"
#include "data/records/CollectibleData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "engine/ui/Label.h"
#include "game/collectibles/CollectiblesService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(CollectibleRewardController);
REGISTER_WINDOW_KIND(CollectibleReward, {.PopupRank = 77});
REGISTER_COMPONENT(CollectibleRewardWindow);

void CollectibleRewardWindow::SetState(const ViewData& state) {
    _collect->SetState(state.RewardData);
    _coins->SetState(state.CoinData);
    _energy->SetState(state.EnergyData);
    _subtitle->SetText(state.SubtitleText);
}

void CollectibleRewardController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so wrong
    // parameters and an empty row both end in the branch below. The row is cleared before Close
    // because OnClose takes null to mean that there is nothing to collect.
    const auto* row = std::any_cast<std::shared_ptr<CollectibleData>>(&parameters);
    if (!row || !*row) {
        _collectibleData = nullptr;
        Close();
        return;
    }
    _collectibleData = *row;
    _rewardData = _rewards->GetRewardItems(RewardTarget::Puzzle(_collectibleData->AlbumKey()))
                      .value_or(std::vector<PlayerCurrency>{});
    WiredController::Open(parameters);
}

void CollectibleRewardController::OnWindowBound() {
    On("COLLECT REWARD", [this] { Dismiss(); });
}

void CollectibleRewardController::OnOpen() {
    _coins = _energy = 0;
    // Several entries of one type add up: coins 500, energy 10 and coins 250 give 750 and 10.
    // Other currency types do not appear in the window.
    for (const PlayerCurrency& entry : _rewardData) {
        if (entry.Type == CurrencyType::Coins)
            _coins += entry.Count;
        else if (entry.Type == CurrencyType::Energy)
            _energy += entry.Count;
    }
    const auto amount = [](int64_t count, std::string_view one, std::string_view many) {
        return "+" + NumberExtensions::PrettyString(count, 1000) + " " +
               Localization::Instance().NameAfter(count, one, many);
    };
    _state.CoinData = {amount(_coins, "Coin", "Coins"), _coins == 0};
    _state.EnergyData = {amount(_energy, "Spin", "Spins"), _energy == 0};
    _state.SubtitleText = Localize("YouHaveCompletedPuzzleSub", Localize(_collectibleData->Name));
    SetState(_state);
}

void CollectibleRewardController::OnClose() {
    if (!_collectibleData)
        return;
    _collectibles->CollectedReward(_collectibleData->AlbumKey());
    _tweens->FreezeCoins(false);
    if (_coins > 0)
        _signal->Fire(StartCoinAnimationSignal{-1, 1500, CoinAnimationDestinationTypes::Default});
    if (_energy > 0) {
        // The callback may run later, when another OnOpen could have reset _energy, so it carries
        // its own copy.
        const int64_t energy = _energy;
        _orchestrator->GoToSection(2, SectionChangeType::Click, BlueprintType(), [this, energy] {
            _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Energy(energy), true);
            _infoMessenger->CheckAdditionalPopups();
        });
    }
}
