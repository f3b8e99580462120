#pragma once

#include "game/engagement/outof/OutOfOffer.h"
#include "game/engagement/outof/gems/OutOfGemsWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class Library;
class ShopAdjustmentService;
class UiOrchestrator;

/// Sells gems for a gem price that the player cannot pay: three packs of the shop, and the best offer that holds gems.
class OutOfGemsController final : public WiredController<OutOfGemsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfGems; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetSpecialOffer();
    void SetOutOfGemsViews();
    void BuyGems(const OutOfGemsItemViewData& row);
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    void ClosePopup();

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<ShopAdjustmentService> _shopAdjustmentService;
    Inject<AlertController> _alertController;
    Inject<SpecialOfferService> _specialOfferService;
    Inject<CommerceService> _commerceService;
    OutOfOffer _offerView;

    OutOfGemsWindowViewData _state;
};
