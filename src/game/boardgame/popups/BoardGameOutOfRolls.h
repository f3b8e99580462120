/*
 * Declares the popup's controller and its window, which share one view data struct wrapping the
 * offer's own. The controller looks up the offer, builds the view data and handles buying and
 * closing; the window passes the data on to the offer view and finds automation targets among its
 * objects.
 */
#pragma once

#include "commerce/offers/views/SpecialOfferView.h"
#include "game/engagement/outof/OutOfOffer.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class ConfigManifestService;
class MainMechanicService;
class UiOrchestrator;
struct PurchaseExecutedSignal;

struct BoardGameOutOfRollsViewData {
    SpecialOfferViewData OfferData;
};

/// The offer of rolls for a player who has run out of them on the board. Without the offer it closes at once.
class BoardGameOutOfRollsController final : public WiredController<BoardGameOutOfRollsViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameOutOfRolls; }
    bool CanAutomate(IAutomationStrategy&) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    // Fills the offer part of the state; false means there is nothing to show and the caller must
    // close.
    bool SetAsSpecialOfferView();
    void BuyOffer();
    void OnPurchased(const PurchaseExecutedSignal& purchase);
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<SpecialOfferService> _specialOfferService;
    Inject<MainMechanicService> _mainMechanic;
    Inject<ConfigManifestService> _manifest;
    OutOfOffer _offerView;

    // Set on opening and cleared on closing; it may be null in between when no offer was found, so
    // it is checked before use.
    SpecialOfferService::Offer _openedOffer;
    BoardGameOutOfRollsViewData _state;
    // Holds the purchase subscription from OnOpen to OnClose; being optional, it can be replaced
    // on the next opening.
    std::optional<Owner> _whileOpen;
};

class BoardGameOutOfRollsWindow final : public WiredWindow<BoardGameOutOfRollsController, BoardGameOutOfRollsViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override { _specialOfferView->SetState(state.OfferData); }

    Child<SpecialOfferView> _specialOfferView;
};
