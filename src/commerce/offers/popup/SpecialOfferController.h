/*
 * Controls the popup of special offers: it takes a parameter that names a display type and an
 * offer, builds one view state from the active offers and sends it to `SpecialOfferWindow`. The
 * state is kept here between updates, so that its timers can be moved in place.
 */
#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/SpecialOfferParameter.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/popup/SpecialOfferWindow.h"
#include "ui/windows/WiredController.h"

class MainMechanicService;
struct PurchaseExecutedSignal;

/// The simple offers of one family, a page for each. Its parameter is a `SpecialOfferParameter`.
class SpecialOfferController final : public WiredController<SpecialOfferWindowViewData> {
public:
    // `DisplayType` picks the offers that get a page, and `Identifier` the page to focus. It keeps
    // its value until an opening brings another.
    SpecialOfferParameter Parameter;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SpecialOffer; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override { SetStates(); }
    // An open window is enough, whatever the strategy.
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    void OnPurchased(const PurchaseExecutedSignal& purchase);

    void SetStates();
    void BuildPages();
    void AddPage(const SpecialOfferData& offer);
    void UpdateTimers();

    Inject<MainMechanicService> _mainMechanic;
    Inject<SpecialOfferService> _offers;
    Inject<SpecialOfferSettings> _settings;
    OfferCounter _counter;

    SpecialOfferWindowViewData _state;
    /// Of both families.
    SpecialOfferService::Offers _activeOffers;
    // True once the pages are built. A signal clears it, and the next update then builds them
    // again.
    bool _updated = false;
    // True from the opening until a purchase succeeds, and read in `OnClose` to decide on the
    // popup check.
    bool _checkPopups = false;
    /// Empty from the moment that the window is asked to close.
    std::optional<Owner> _whileOpen;
};
