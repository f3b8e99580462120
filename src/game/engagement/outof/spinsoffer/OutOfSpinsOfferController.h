#pragma once

#include "game/engagement/outof/OutOfOffer.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferWindow.h"
#include "ui/windows/WiredController.h"

class UiOrchestrator;
struct PurchaseExecutedSignal;

/// The offers for a player out of spins: the one out-of-spins offer, or else every fallback offer. Its parameter is
/// true when the slot machine opens it on running out.
class OutOfSpinsOfferController final : public WiredController<OutOfSpinsOfferWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfSpinsOffer; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void SetView();
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    void OnPurchased(const PurchaseExecutedSignal& purchase);
    void ClosePopup();

    Inject<SpecialOfferService> _specialOfferService;
    Inject<UiOrchestrator> _orchestrator;
    InjectOptional<class ISlotMachine> _slotMachine;
    OutOfOffer _offerView;

    SpecialOfferService::Offers _activeOffers;
    OutOfSpinsOfferWindowViewData _state;
    bool _closeAndCheckPopups = false;
    bool _fromOutOfSpins = false;
    std::optional<Owner> _whileOpen;
};
