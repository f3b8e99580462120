#pragma once

#include "commerce/actions/GameAction.h"
#include "game/engagement/outof/OutOfOffer.h"
#include "game/engagement/outof/coins/OutOfCoinsWindow.h"
#include "ui/windows/WiredController.h"

class Library;
class OutOfControllerHelper;
class UiOrchestrator;
struct PurchaseExecutedSignal;

/// Opens on a coin price that the player cannot pay, with the `GameAction` as its parameter. It shows an offer for a
/// player out of spins, and closes itself without one.
class OutOfCoinsController final : public WiredController<OutOfCoinsWindowViewData> {
public:
    static constexpr int AMOUNT_OF_ENERGY_TO_SHOW_INFO_BUBBLE = 30;

    ::GameAction GameAction;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfCoins; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    /// The rows, in place of the offer; the popup does not choose it by itself.
    void SetAsRegularView();

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void BuyRow(const OutOfItemViewData& row);
    void OnBuyPressed();
    void OnPurchased(const PurchaseExecutedSignal& purchase);
    void ClosePopup();
    bool SetAsSpecialOfferView(const SpecialOfferData& offer);

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<OutOfControllerHelper> _outOfControllerHelper;
    Inject<SpecialOfferService> _specialOfferService;
    OutOfOffer _offerView;

    OutOfCoinsWindowViewData _state;
    bool _hasActiveOffer = false;
    SpecialOfferService::Offer _openedOffer;
    std::optional<Owner> _whileOpen;
};
