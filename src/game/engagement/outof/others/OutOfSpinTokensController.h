#pragma once

#include "game/engagement/outof/OutOfOffer.h"
#include "game/engagement/outof/others/OutOfSpinTokensWindow.h"
#include "ui/windows/WiredController.h"

class TokenWheelController;
class UiOrchestrator;
struct PurchaseExecutedSignal;

/// The offer of spin tokens, for a player who turns the token wheel without one. Its parameter is the offer; without
/// it the service's is shown.
class OutOfSpinTokensController final : public WiredController<OutOfSpinTokensWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfSpinTokens; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    bool SetAsSpecialOfferView();
    void OnBuySpecialPurchase();
    void OnPurchased(const PurchaseExecutedSignal& purchase);
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<SpecialOfferService> _specialOfferService;
    Inject<TokenWheelController> _tokenWheelController;
    OutOfOffer _offerView;

    SpecialOfferService::Offer _openedOffer;
    OutOfSpinTokensWindowViewData _state;
    std::optional<Owner> _whileOpen;
};
