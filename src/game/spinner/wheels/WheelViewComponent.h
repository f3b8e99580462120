#pragma once

#include "commerce/shop/views/ShopPriceGroupView.h"
#include "engine/base/Owner.h"
#include "game/spinner/wheels/WheelViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"

#include <functional>

class IEventDispatcher;

/// The state of a prize wheel's window.
struct WheelViewComponentData {
    SimpleUiButtonViewData SpinButtonData{"SPIN TAP", false};
    SimpleUiButtonViewData CollectButtonData{"COLLECT TAP", false};
    SimpleUiButtonViewData BuyButtonData{"BUY TAP", false};
    SimpleUiTextViewData LockedButtonHintData;
    SimpleUiTextViewData BuyTimerData;
    SimpleUiTextViewData ConsumedHintTimerData;
    WheelOfFortuneHintViewData HintData;
    WheelVisualViewData DailyData;
    std::vector<WheelSectorViewData> SectorData;
    WheelRewardViewData RewardData;
    WheelConfettiViewData ConfettiData;
    ShopPriceGroupViewData PriceGroupViewData;

    bool operator==(const WheelViewComponentData&) const = default;
};

/// What the controllers of prize wheels share: their window's state, and the glue from its buttons and the wheel's
/// reports to their callbacks. A controller makes one when its window is bound.
class WheelViewComponent : public Owner {
public:
    static constexpr const char* EventSpinPressed = "SPIN TAP";
    static constexpr const char* EventBuyPressed = "BUY TAP";
    static constexpr const char* EventCollectPressed = "COLLECT TAP";

    std::function<void()> OnSpinPressed;
    std::function<void()> OnBuyPressed;
    std::function<void()> OnCollectPressed;
    std::function<void(const WheelSpinEventData&)> OnWheelStateUpdated;
    WheelViewComponentData ViewData;

    /// A callback that is not set is skipped.
    void Subscribe(IEventDispatcher& dispatcher);
    /// One sector for each text, in order, in the given colours, which the labels keep unless told otherwise.
    void UpdateSectors(const std::vector<std::string>& rewards, Color sectorTextBase, Color sectorTextOutline);
};
