/*
 * Pairs a controller, which turns the newbie offer into one view state, with a window that hands
 * this state to its single offer view. The controller keeps the last state it sent, so that the
 * timer can be moved without sending the page again.
 */
#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/views/SpecialOfferView.h"
#include "ui/windows/WiredController.h"

class MainMechanicService;
struct PurchaseExecutedSignal;

struct NewbieOfferViewData {
    SpecialOfferViewData NewbieOfferData;
};

/// A starter bundle that is made on the device, and lasts three hours from its first showing. It is switched off by
/// `SpecialOfferService::IsNewbieOfferActive`.
class NewbieOfferController final : public WiredController<NewbieOfferViewData> {
public:
    IapReason Reason = IapReason::Auto();

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::NewbieOffer; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override { SetStates(); }
    void OnClose() override;

    void SetStates();
    SpecialOfferViewData DescribeOffer() const;
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    void OnPurchased(const PurchaseExecutedSignal& purchase);

    Inject<AlertController> _alerts;
    Inject<CommerceService> _commerce;
    Inject<InAppPurchaseService> _inApps;
    Inject<MainMechanicService> _mainMechanic;
    Inject<SpecialOfferService> _offers;
    OfferCounter _counter;

    // Built anew by each `OnOpen`.
    SpecialOfferData _newbieOffer;
    NewbieOfferViewData _state;
    // True while `_state` describes the current offer. Once it is cleared, the next `SetStates`
    // builds the page again if the offer is active.
    bool _updated = false;
    // Set on opening and cleared by a purchase that succeeds.
    bool _checkPopups = false;
};

class NewbieOfferWindow final : public WiredWindow<NewbieOfferController, NewbieOfferViewData> {
    void SetState(const ViewData& state) override { _specialOfferView->SetState(state.NewbieOfferData); }

    Child<SpecialOfferView> _specialOfferView;
};
