/*
 * Declares the data and views of the gem popup, made of a list of packs and an optional offer
 * card.
 */
#pragma once

#include "commerce/shop/CommerceTarget.h"
#include "commerce/shop/views/RegularShopView.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class OutOfGemsController;

struct OutOfGemsItemViewData {
    // Text ready for display; the controller formats it, and writes a dash where the shop has no
    // price.
    std::string Price;
    std::string Amount;
    // Comes back with the press and tells the controller what to buy.
    CommerceTarget Target;
    bool operator==(const OutOfGemsItemViewData&) const = default;
};

/// A pack of gems, and the button that buys it.
class OutOfGemsItemView : public UIView<OutOfGemsItemViewData> {
public:
    static constexpr const char* EventOutOfGemsButtonPress = "BUY_GEMS";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _price{"Price"};
    Child<Label> _amount{"Amount"};
    Child<ButtonDelegate> _button{"Buy"};
};

class OutOfGemsItemGroup : public UIGroupView<OutOfGemsItemViewData> {};

struct OutOfGemsWindowViewData {
    std::vector<OutOfGemsItemViewData> OutOfGemsDatas;
    /// Shows the offer.
    EmptyViewViewData SpecialOfferArea{true};
    // Starts as an empty card, not null, because the window hands it on even when there is no
    // offer.
    std::shared_ptr<ShopSpecialOfferViewData> GemOfferView = std::make_shared<ShopSpecialOfferViewData>(OfferContent{});
};

class OutOfGemsWindow final : public WiredWindow<OutOfGemsController, OutOfGemsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<OutOfGemsItemGroup> _outOfGemsGroup;
    Child<EmptyView> _specialOfferArea{"OfferArea"};
    Child<ShopSpecialOfferView> _gemOfferView;
};
