#pragma once

#include "commerce/offers/views/SpecialOfferBackgroundView.h"
#include "commerce/offers/views/SpecialOfferBuyView.h"
#include "commerce/offers/views/SpecialOfferItemViews.h"
#include "ui/views/SharedViewData.h"

/// What an offer shows wherever it is sold.
struct OfferContent {
    using Items = std::vector<SpecialOfferItemViewData>;

    SpecialOfferBuyViewData BuyData;
    SharedViewData<SpecialOfferTimerViewData> TimerData;
    /// The goods are in the one list of their number, since each number has a layout of its own.
    Items OneItemData, TwoItemData, ThreeItemData, FourItemData, FiveItemData, SixItemData;
    SpecialOfferBackgroundViewData BackgroundData;
    SpecialOfferBonusViewData BonusBadgeData{.Disabled = true};
    SpecialOfferOldPriceViewData OldPriceData{.Disabled = true};

    /// False when no layout takes that many.
    bool SetItems(Items items);
};

/// The views of an `OfferContent`, as a member of the view that holds them.
class OfferContentViews {
public:
    void SetState(const OfferContent& content);

private:
    Child<SpecialOfferBuyView> _specialOfferBuyView;
    OptionalChild<SpecialOfferTimerView> _specialOfferTimerView;
    Child<SpecialOfferItemViewGroup> _oneItemGroup{"OneItem"};
    Child<SpecialOfferItemViewGroup> _twoItemGroup{"TwoItems"};
    Child<SpecialOfferItemViewGroup> _threeItemGroup{"ThreeItems"};
    Child<SpecialOfferItemViewGroup> _fourItemGroup{"FourItems"};
    Child<SpecialOfferItemViewGroup> _fiveItemGroup{"FiveItems"};
    Child<SpecialOfferItemViewGroup> _sixItemGroup{"SixItems"};
    OptionalChild<SpecialOfferBackgroundView> _backgroundView;
    Child<SpecialOfferBonusView> _bonusBadge;
    OptionalChild<SpecialOfferOldPriceView> _oldPriceView;
};
