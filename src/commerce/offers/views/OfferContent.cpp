/*
 * Files an offer's goods under the list for their number and hands each part of the content to its
 * view.
 */
#include "commerce/offers/views/OfferContent.h"

// Three goods go to lists[2], which is ThreeItemData. With none, or with seven or more, nothing is
// changed.
bool OfferContent::SetItems(Items items) {
    const std::array lists = {&OneItemData, &TwoItemData, &ThreeItemData, &FourItemData, &FiveItemData, &SixItemData};
    const size_t count = items.size();
    if (count == 0 || count > lists.size())
        return false;
    *lists[count - 1] = std::move(items);
    return true;
}

void OfferContentViews::SetState(const OfferContent& content) {
    _specialOfferBuyView->SetState(content.BuyData);
    // All six groups are set, so those whose list is empty are told so too.
    _oneItemGroup->SetState(content.OneItemData);
    _twoItemGroup->SetState(content.TwoItemData);
    _threeItemGroup->SetState(content.ThreeItemData);
    _fourItemGroup->SetState(content.FourItemData);
    _fiveItemGroup->SetState(content.FiveItemData);
    _sixItemGroup->SetState(content.SixItemData);
    _bonusBadge->SetState(content.BonusBadgeData);
    // This view, the background and the old price may be absent from a layout.
    if (_specialOfferTimerView)
        _specialOfferTimerView->SetState(content.TimerData);
    if (_backgroundView)
        _backgroundView->SetState(content.BackgroundData);
    if (_oldPriceView)
        _oldPriceView->SetState(content.OldPriceData);
}
