#pragma once

#include "commerce/offers/popup/SpecialOfferWindow.h"
#include "game/engagement/outof/OutOfOffer.h"
#include "ui/windows/WiredController.h"

#include <optional>

class InfoMsngrService;
class Library;
class UiOrchestrator;
struct PurchaseExecutedSignal;

struct PyramidOfferViewData {
    std::vector<SpecialOfferMainViewData> EntryData;
};

/// The pyramid's offers, a card for each, side by side.
class PyramidOfferWindow final : public WiredWindow<class PyramidOfferController, PyramidOfferViewData> {
    void SetState(const ViewData& state) override;

    Child<SpecialOfferGroupView> _offers;
};

/// Sells the special offers that the server marks for the pyramid. Opening it marks the quest's offer as shown; it
/// closes by itself once no card is left to show, and after a purchase.
class PyramidOfferController final : public WiredController<PyramidOfferViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidOffer; }
    void Initialize() override;
    void OnUpdate() override;
    const PyramidOfferViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void SetStates();
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    void OnPurchased(const PurchaseExecutedSignal& purchase);

    Inject<SpecialOfferService> _specialOffers;
    Inject<UiOrchestrator> _orchestrator;
    Inject<InfoMsngrService> _popups;
    Inject<Library> _library;
    Inject<class AlertController> _alerts;
    OutOfOffer _offerView;

    SpecialOfferService::Offers _activeOffers;
    PyramidOfferViewData _state;
    bool _updated = false;
    bool _updateAfterPurchase = false;
    std::optional<Owner> _whileOpen;
};
