#pragma once

#include "data/kinds/TlEventType.h"
#include "events/core/gift/SpecialGiftWindow.h"
#include "ui/windows/WiredController.h"

class CurrencyTweens;
class EventService;
class HeaderController;
class MainMechanicService;
class RewardService;

/// The special gift: it pays its prizes as it opens, lists them, and goes with a burst.
class SpecialGiftController final : public WiredController<SpecialGiftViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SpecialGiftEvent; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On("CLOSE", &SpecialGiftController::ClosePopup);
    }
    void Open(const std::any& parameters) override;
    void OnOpen() override;
    void OnClose() override;
    /// Once; a second press while the burst plays is ignored.
    Async<> ClosePopup();

    Inject<CurrencyTweens> _currencyTweens;
    Inject<HeaderController> _headerController;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<EventService> _eventService;
    Inject<RewardService> _rewardService;

    static constexpr TlEventType _eventType = TlEventType::SpecialGift;
    SpecialGiftViewData _state;
    bool _done = false;
};
