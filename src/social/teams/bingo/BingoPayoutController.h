/*
 * Declares the window that shows what is left of an ended bingo and the controller that pays for
 * it. The controller keeps one view data object with the item cells, the button and the amount
 * text, and the window's SetState takes it and has a child for each of the three.
 */
#pragma once

#include "social/teams/bingo/BingoViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class BingoEventService;
class CurrencyAdjustmentService;
class CurrencyTweens;
class EventService;
class PlayerCurrencyService;
class UiOrchestrator;
struct BingoEventSettings;

struct BingoPayoutWindowViewData {
    std::vector<std::shared_ptr<BingoCollectibleViewData>> BingoItems;
    SimpleUiButtonViewData CollectButton{"COLLECT_BTN"};
    // Text for the label; the number itself stays in the controller's _rewardAmount.
    std::string RewardAmount;
};

class BingoPayoutWindow final : public WiredWindow<class BingoPayoutController, BingoPayoutWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BingoCollectibleGroup> _bingoItems{"Items"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<Label> _rewardAmount{"Amount"};
};

/// The items left from an ended bingo, paid in coins as the window opens, once; its button lets the coins fly.
class BingoPayoutController final : public WiredController<BingoPayoutWindowViewData> {
public:
    /// The coins of this opening.
    int64_t RewardAmount() const { return _rewardAmount; }

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BingoPayout; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    bool SetViewData();
    void CalculateRewardAmount(int64_t total);
    void CollectReward();
    void Collect();

    Inject<BingoEventService> _bingo;
    Inject<BingoEventSettings> _settings;
    Inject<EventService> _eventService;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<CurrencyTweens> _tweens;
    Inject<PlayerCurrencyService> _currency;
    Inject<UiOrchestrator> _orchestrator;

    BingoPayoutWindowViewData _state;
    // Zero until an amount is set. It needs 64 bits: at the default price of 1,000,000 coins an
    // item, 2,148 items already pass the range of a 32-bit int.
    int64_t _rewardAmount = 0;
};
