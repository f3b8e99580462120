#pragma once

#include "commerce/actions/GameAction.h"
#include "game/engagement/outof/OutOfOffer.h"
#include "game/engagement/outof/spins/OutOfSpinsWindow.h"
#include "ui/windows/WiredController.h"

class InAppPurchaseService;
class Library;
class OutOfControllerHelper;
class UiOrchestrator;
struct CurrenciesSettings;

/// Opens when the slot machine has no energy left for a spin, with the `GameAction` as its parameter: one way to get
/// spins now, and the wait for the next free ones.
class OutOfSpinsController final : public WiredController<OutOfSpinsWindowViewData> {
public:
    ::GameAction GameAction;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfSpins; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void InitState();
    void SetAsRegularView();
    void SetAsSpecialOfferView(const SpecialOfferData& offer);
    void BuySpins(const OutOfSpinsRegularViewData& regular);
    void OnBuyPressed();
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    InjectOptional<class ISlotMachine> _slotMachine;
    Inject<Library> _data;
    Inject<CurrenciesSettings> _settings;
    Inject<InAppPurchaseService> _inAppPurchaseService;
    Inject<OutOfControllerHelper> _outOfControllerHelper;
    Inject<SpecialOfferService> _specialOfferService;
    OutOfOffer _offerView;

    OutOfSpinsWindowViewData _state;
    bool _hasActiveOffer = false;
    bool _closeAndCheckPopups = false;
};
