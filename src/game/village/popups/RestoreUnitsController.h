#pragma once

#include "commerce/shop/views/ShopPriceGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <cstdint>
#include <string>

class CommerceService;
class ConfigService;
class EventQueue;
class InAppPurchaseService;
class Library;
class PopupHistoryService;
class SignalBus;
class UiOrchestrator;
class UnitUpgradeService;

struct RestoreUnitsWindowViewData {
    ShopPriceGroupViewData PriceGroupViewState;
    SimpleUiTextViewData DamagedText;
    SimpleUiButtonViewData BuyButton;

    bool operator==(const RestoreUnitsWindowViewData&) const = default;
};

/// Offers to repair every damaged unit at once for a store purchase, priced by what the repair would cost in coins.
class RestoreUnitsController final : public WiredController<RestoreUnitsWindowViewData> {
public:
    static constexpr int MIN_REP_COUNT = 2;
    static constexpr const char* EventBuyRestoreUnits = "PURCHASE_RESTORE_UNITS";

    RestoreUnitsController() { _state.BuyButton = {EventBuyRestoreUnits, false}; }

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RestoreUnits; }
    /// Opens the popup at most once an hour, while enough units are damaged.
    void TryShowIapRestorePopup();
    /// The store product for a repair of so many units at that price: "fix01" to "fix07", or a configured one.
    std::string GetProductID(int64_t cost, int damaged);
    void Buy();
    void OnPurchased();

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;
    void InitState();
    void SendPurchaseTelemetry(int damaged);
    void ClosePopup();
    /// The damaged units and their price by the repair-all rule.
    int64_t DamagedPrice(std::vector<struct UnitID>& damaged) const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<CommerceService> _commerce;
    Inject<InAppPurchaseService> _purchases;
    Inject<SignalBus> _signal;
    Inject<UnitUpgradeService> _units;
    Inject<PopupHistoryService> _history;
    Inject<ConfigService> _config;
    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;

    RestoreUnitsWindowViewData _state;
    std::string _productID;
    int64_t _minCost = 0;
    int64_t _maxCost = 0;
    int64_t _cost = 0;
};

class RestoreUnitsWindow final : public WiredWindow<RestoreUnitsController, RestoreUnitsWindowViewData> {
    void SetState(const ViewData& state) override {
        _price->SetState(state.PriceGroupViewState);
        _damaged->SetState(state.DamagedText);
        _buy->SetState(state.BuyButton);
    }

    Child<ShopPriceGroupView> _price{"Price"};
    Child<SimpleUiText> _damaged{"Damaged"};
    Child<SimpleUiButton> _buy{"Buy"};
};

struct LastLevelWindowViewData {
    bool operator==(const LastLevelWindowViewData&) const = default;
};

/// A notice, once, that every village there is has been built.
class LastLevelController final : public WiredController<LastLevelWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::LastLevel; }
    void TryToShowLastLevelCompleted();

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
};

class LastLevelWindow final : public WiredWindow<LastLevelController, LastLevelWindowViewData> {
    void SetState(const ViewData&) override {}
};
