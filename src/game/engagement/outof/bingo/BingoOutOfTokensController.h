#pragma once

#include "commerce/offers/views/SpecialOfferView.h"
#include "commerce/shop/views/ShopItemView.h"
#include "game/engagement/outof/OutOfOffer.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <optional>

class InteractionMutex;
class ShopService;
class UiOrchestrator;
struct PurchaseExecutedSignal;

struct BingoOutOfTokensWindowViewData {
    /// The shop's pack of the regular form.
    std::shared_ptr<ShopItemViewData> ShopItemViewData = std::make_shared<::ShopItemViewData>();
    /// Shows the regular form.
    EmptyViewViewData RegularView;
    SpecialOfferViewData OfferData;
};

///     view "Offer" (the offer form), objects "Regular" (the regular form) and "Pack" (its shop pack)
class BingoOutOfTokensWindow final
    : public WiredWindow<class BingoOutOfTokensController, BingoOutOfTokensWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<ShopItemView> _shopItem{"Pack"};
    Child<EmptyView> _emptyView{"Regular"};
    Child<SpecialOfferView> _specialOfferView{"Offer"};
};

/// Opens when a bingo call finds no team token. It sells them: the offer that the server placed here while it runs,
/// else one of the shop's team-token packs. A purchase closes it, and so does having neither to show.
class BingoOutOfTokensController final : public WiredController<BingoOutOfTokensWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BingoOutOfTokens; }
    const BingoOutOfTokensWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    bool SetAsRegularView();
    bool SetAsSpecialOfferView();
    void BuyShopItem(const std::shared_ptr<ShopItemViewData>& item);
    void BuyOffer();
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<SpecialOfferService> _specialOfferService;
    Inject<ShopService> _shop;
    Inject<InteractionMutex> _mutex;
    OutOfOffer _offerView;

    SpecialOfferService::Offer _openedOffer;
    BingoOutOfTokensWindowViewData _state;
    std::optional<Owner> _whileOpen;
};
