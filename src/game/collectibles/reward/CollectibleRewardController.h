/*
 * Declares the reward window, its view data and the controller that fills it. The controller keeps
 * the opened row, its reward list and the two totals between opening and closing, and hands the
 * window a single view data value, which SetState spreads over the child widgets.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class CollectiblesService;
class CurrenciesEvents;
class CurrencyTweens;
class InfoMsngrService;
class RewardService;
class UiOrchestrator;
struct CollectibleData;

struct CollectibleRewardWindowViewData {
    // This event name has to equal the one registered in OnWindowBound, or a press of the button
    // would find no handler.
    SimpleUiButtonViewData RewardData{"COLLECT REWARD", false};
    SimpleUiTextViewData CoinData;
    SimpleUiTextViewData EnergyData;
    std::string SubtitleText;
};

class CollectibleRewardWindow final
    : public WiredWindow<class CollectibleRewardController, CollectibleRewardWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _collect{"Collect"};
    Child<SimpleUiText> _coins{"Coins"};
    Child<SimpleUiText> _energy{"Energy"};
    Child<Label> _subtitle{"Subtitle"};
};

/// A finished map's reward, shown on its own, and the animations of its claim. The reward was paid when the map was
/// found complete; this only shows it. Opened with the map's row.
class CollectibleRewardController final : public WiredController<CollectibleRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::CollectibleReward; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrencyTweens> _tweens;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<CollectiblesService> _collectibles;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<RewardService> _rewards;

    // Null after an Open with unusable parameters; OnClose then does nothing.
    std::shared_ptr<CollectibleData> _collectibleData;
    std::vector<PlayerCurrency> _rewardData;
    // Summed anew from _rewardData in OnOpen and read again in OnClose to choose the animations.
    int64_t _coins = 0;
    int64_t _energy = 0;
    CollectibleRewardWindowViewData _state;
};
