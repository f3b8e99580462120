/*
 * Draws an offer's goods and its bonus as a picture with a localized amount. The two item views
 * share the helpers below: the state's `SubTarget` picks the art, and the plain item view also
 * lets `Display` pick the wording. The multisize view chooses among pictures already in its layout
 * instead of filling a single icon.
 */
#include "commerce/offers/views/SpecialOfferItemViews.h"

#include "economy/rewards/CurrencyIconView.h"
#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(SpecialOfferItemView);
REGISTER_COMPONENT(SpecialOfferItemViewGroup);
REGISTER_COMPONENT(SpecialOfferMultisizeItemView);
REGISTER_COMPONENT(SpecialOfferBonusView);

namespace {

IconAsset IconOfOfferItem(const SpecialOfferItemViewData& item) {
    return item.SubTarget == SpecialOfferCurrencySubTarget::Icon ? IconAsset::SpecialOfferIcon(item.Currency.Type)
                                                                 : IconAsset::SpecialOfferMain(item.Currency.Type);
}

std::string AmountOfOfferItem(const SpecialOfferItemViewData& item) {
    using enum SpecialOfferItemViewData::DisplayType;
    const Localization& texts = Localization::Instance();
    switch (item.Display) {
    case WithNames: return texts.GetLocalizedText(item.Currency);
    case ShortForm: return texts.GetShortestLocalizedAmount(item.Currency, true);
    // Takes in `NumbersFull` and any display type added without a case of its own.
    default: return texts.GetLocalizedAmount(item.Currency, true);
    }
}

} // namespace

void SpecialOfferItemView::Render() {
    constexpr float ChestScale = 0.9f;
    const float scale = State.Currency.IsChest() ? ChestScale : 1;
    _icon->Show(IconOfOfferItem(State));
    // Set for other goods too, so a view that showed a chest at 0.9 returns to 1 when its state
    // changes.
    _icon->Object().SetScale({scale, scale});
    if (_amount)
        _amount->SetText(AmountOfOfferItem(State));
}

void SpecialOfferMultisizeItemView::Configure(const Markup& markup) {
    markup.Read("own-sprites", DontSetSprites);
}

void SpecialOfferMultisizeItemView::Render() {
    _amount->SetText(Localization::Instance().GetLocalizedAmount(State.Currency, true));
    for (SceneObject* picture : _pictures->Children()) {
        // The child's name must equal the `ToString` text exactly; when none matches, all the
        // pictures end up hidden.
        picture->SetActive(picture->Name() == ToString(State.Currency.Type));
        // Reads the flag set just above, so only the matching picture needs a `CurrencyIconView`.
        if (picture->IsActiveSelf() && !DontSetSprites)
            picture->RequireComponent<CurrencyIconView>().Show(IconOfOfferItem(State));
    }
}

void SpecialOfferBonusView::Render() {
    _icon->Show(IconAsset::SpecialOfferIcon(State.Currency.Type));
    // The amount is localized first and then placed inside the bonus phrase.
    _amount->SetText(Localize("SpecialOfferBonusAmount", Localization::Instance().GetLocalizedAmount(State.Currency)));
    _label->SetKey("SpecialOfferBonus");
}
