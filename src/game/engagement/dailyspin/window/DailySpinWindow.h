/*
 * Ties the daily wheel's window to its controller: view data arrives through SetState, and the
 * parts that can show it are child views, found by the object names given here.
 */
#pragma once

#include "game/spinner/wheels/WheelViewComponent.h"
#include "ui/windows/WiredWindow.h"

/// The daily wheel: the prize wheel with the free spin, the bought one, and their hints.
class DailySpinWindow final : public WiredWindow<class DailySpinController, WheelViewComponentData> {
public:
    bool IsFocused = false;

private:
    void SetState(const ViewData& state) override;

    Child<WheelVisualView> wheelVisualView{"Wheel"};
    Child<WheelConfettiView> _confettiView{"Confetti"};
    Child<WheelSectorGroup> sectorGroup{"Sectors"};
    Child<WheelRewardView> _rewardView{"Reward"};
    Child<SimpleUiText> _lockedButtonHint{"LockedHint"};
    Child<SimpleUiText> _buyButtonTimer{"BuyTimer"};
    Child<SimpleUiText> _consumedHintTimer{"ConsumedHint"};
    Child<SimpleUiButton> _spinButton{"Spin"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<SimpleUiButton> _buyButton{"Buy"};
    // A path, not a plain name: the price lies beneath the "Buy" object that `_buyButton` also
    // uses.
    Child<ShopPriceGroupView> _priceGroupView{"Buy/Price"};
    Child<SceneObject> _close{"Close"};
};
