#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/piggybank/PiggyBankEventWindow.h"
#include "ui/windows/WiredController.h"

class AlertService;
class CommerceService;
class EventService;
class Library;
class MainMechanicService;
class PiggyBankService;
class UiOrchestrator;
struct PurchaseExecutedSignal;

/// The bank window: what the bank holds, the time left, and the purchase that breaks it once it holds enough.
class PiggyBankEventController final : public WiredController<PiggyBankEventWindowViewData>, public IInitializable {
public:
    static constexpr const char* EventInfoClicked = "PIGGY_INFO";

    PiggyBankEventController() { AutomateThroughWindow(); }

    void Initialize() override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PiggyBankEvent; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

    void SetView();
    /// The product's price; false without one.
    bool CheckCostState();
    void TryBuyPiggyBank();
    void OnPurchased(const PurchaseExecutedSignal& signal);
    void OpenPiggyInfo();
    void ClosePopup() { Dismiss(); }

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<AlertService> _alertService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<EventService> _eventService;
    Inject<PiggyBankService> _piggyBankService;
    Inject<CommerceService> _commerceService;
    OfferCounter _prices;

    bool _checkPopups = false;
    bool _popupOpen = false;
    /// What the bank held when the window last drew it.
    int _displayEnergyAmount = 0;
    std::string _productId;
    PiggyBankEventWindowViewData _state;
};
