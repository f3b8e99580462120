/*
 * Describes what an offer's purchase panel, former price and countdown show, and the widgets that
 * draw them. The panel and the price hold their state by value and compare it field by field. The
 * countdown instead reads a data object whose text is changed in place and announced through
 * `Dirtied`, so a tick needs no new state.
 */
#pragma once

#include "commerce/offers/SpecialOfferData.h"
#include "commerce/shop/views/ShopPriceGroupView.h"
#include "ui/widgets/DisplayViews.h"

class Button;

struct SpecialOfferBuyViewData {
    ShopPriceGroupViewData Price;
    std::string ProductId;
    /// Names the offer; several may sell one product.
    std::string ProductDbId;
    std::string OutOfTitle;
    std::string Title;
    std::string Subtitle1;
    SimpleUiTextViewData Subtitle2;
    /// "2/3"
    std::string AvailableData;
    double MultiplierValue = 0;
    SpecialOfferData::MultiplierDisplayType MultiplierType = SpecialOfferData::MultiplierDisplayType::Value;
    bool SoldOut = false;
    bool Unlimited = false;
    // Compares every field, so a field added above joins the comparison by itself, provided its
    // own type has an `operator==`.
    bool operator==(const SpecialOfferBuyViewData&) const = default;
};

/// An offer's texts, its stock, the badge that tells its worth, and the button that sends "BUY OFFER".
class SpecialOfferBuyView : public UIView<SpecialOfferBuyViewData> {
public:
    static constexpr const char* EventBuy = "BUY OFFER";

    void SetState(const ViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void RenderMultiplier();

    Child<Button> _button{"Buy"};
    // This and the sold-out face lie beneath the button's own object, so hiding "Buy" would hide
    // both.
    Child<SceneObject> _activeBackground{"Buy/Face"};
    Child<SceneObject> _inactiveBackground{"Buy/SoldOut"};
    Child<ShopPriceGroupView> _priceGroup;
    Child<Label> _title{"Title"};
    // A layout may leave out an `OptionalChild`; test it before use.
    OptionalChild<Label> _outOfTitle{"OutOfTitle"};
    Child<Label> _subtitle1{"Subtitle1"};
    OptionalChild<SimpleUiText> _subtitle2{"Subtitle2"};
    Child<SceneObject> _availablePanel{"Available"};
    Child<Label> _available{"Available/Value"};
    Child<SceneObject> _normalBadge{"TimesBadge"};
    Child<SceneObject> _moreBadge{"MoreBadge"};
    Child<SceneObject> _offBadge{"OffBadge"};
};

struct SpecialOfferOldPriceViewData {
    std::string Amount;
    bool Disabled = false;
    bool operator==(const SpecialOfferOldPriceViewData&) const = default;
};

class SpecialOfferOldPriceView : public UIView<SpecialOfferOldPriceViewData> {
    void Render() override;

    Child<Label> _text;
};

struct SpecialOfferTimerViewData : ObjectViewData {
    std::string TimeLeft;

    /// Announces only a change.
    void SetTimeLeft(std::string text) {
        // `std::exchange` stores the new text first and returns the old one, so listeners already
        // read the new value. Setting "5m" over "5m" stays silent; "4m" over "5m" invokes
        // `Dirtied` once.
        if (std::exchange(TimeLeft, text) != text)
            Dirtied.Invoke();
    }
};

/// Its part "Pill" is hidden while there is no time to tell.
class SpecialOfferTimerView : public ObjectUIView<SpecialOfferTimerViewData> {
    void Render() override;

    Child<SceneObject> _pill{"Pill"};
    Child<Label> _text{"Value"};
};
