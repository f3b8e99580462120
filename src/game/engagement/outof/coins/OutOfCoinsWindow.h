/*
 * Declares the data and views of the coin popup, which holds a layout of rows and a special offer
 * side by side in one state.
 */
#pragma once

#include "commerce/offers/views/SpecialOfferView.h"
#include "game/engagement/outof/OutOfItemView.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class OutOfCoinsController;

struct OutOfCoinsRegularViewData {
    // Set by the controller when the special offer takes the place of the rows.
    bool Disabled = false;
    std::vector<OutOfItemViewData> ItemViews;
    // Compares member by member, so a new field joins the comparison by itself.
    bool operator==(const OutOfCoinsRegularViewData&) const = default;
};

/// The plain layout: an exchange, or coin packs.
class OutOfCoinsRegularView : public UIView<OutOfCoinsRegularViewData> {
    void Render() override;

    Child<OutOfItemViewGroup> _outOfItemViewGroup;
};

struct OutOfCoinsViewData {
    bool Disabled = false;
    // Zero stands for no amount to show; Render then writes dots.
    int64_t CoinsOffered = 0;
    PlayerCurrencySmallViewData PriceData;
    ::CommerceTarget CommerceTarget;
    bool operator==(const OutOfCoinsViewData&) const = default;
};

/// A card that offers coins for a price.
class OutOfCoinsView : public UIView<OutOfCoinsViewData> {
public:
    static constexpr const char* EventBuyClicked = "BUY";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _buy{"Buy"};
    Child<PlayerCurrencySmallView> _price;
    Child<Label> _offer{"Offer"};
};

// The controller keeps one of these between openings and disables one half when it fills the
// other.
struct OutOfCoinsWindowViewData {
    OutOfCoinsRegularViewData RegularData;
    SpecialOfferViewData OfferData;
};

class OutOfCoinsWindow final : public WiredWindow<OutOfCoinsController, OutOfCoinsWindowViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    Child<OutOfCoinsRegularView> _outOfCoinsRegularView;
    Child<SpecialOfferView> _specialOfferView;
};
