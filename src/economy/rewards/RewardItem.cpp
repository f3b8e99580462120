/*
 * Draws currencies as pictures with amounts. The group turns a list of rewards into item states,
 * and each item then renders its own.
 */
#include "economy/rewards/RewardItem.h"

#include "economy/rewards/CurrencyIconView.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(RewardItemGroup);
REGISTER_COMPONENT(RewardTitleBehaviour);

void RewardItem::Render() {
    const bool small = State.SubTarget == SpecialOfferCurrencySubTarget::Icon;
    _icon->Show(small ? IconAsset::SpecialOfferIcon(State.Currency.Type)
                      : IconAsset::SpecialOfferMain(State.Currency.Type));
    _amount->SetText(Localization::Instance().GetShortestLocalizedAmount(State.Currency));
    // The sibling index puts the item in its list position, whatever order the objects were
    // created in.
    Object().SetSiblingIndex(State.Index);
}

void RewardItemGroup::Show(const std::vector<PlayerCurrency>& rewards) {
    std::vector<RewardItemViewData> items;
    // The size is read before the push, so the first reward gets index 0 and the order of the
    // input is kept.
    for (const PlayerCurrency& reward : rewards)
        items.push_back({reward, static_cast<int>(items.size())});
    SetState(items);
}
