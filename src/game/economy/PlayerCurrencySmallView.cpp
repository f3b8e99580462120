/*
 * Shows either a price text with the icon hidden or a currency's icon with its amount, depending
 * on whether State.IapPrice is set.
 */
#include "game/economy/PlayerCurrencySmallView.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/CurrencyIconView.h"

REGISTER_COMPONENT(PlayerCurrencySmallView);

void PlayerCurrencySmallView::Render() {
    // Set on both paths, so a view that showed a price before gets its icon back.
    _icon->Object().SetActive(!State.IapPrice);
    if (State.IapPrice)
        return _amount->SetText(*State.IapPrice);
    _icon->Show(IconAsset::SpecialOfferIcon(State.Currency));
    const int64_t count = State.Currency.Count;
    _amount->SetText(State.Short ? NumberExtensions::ShortForm(count) : NumberExtensions::PrettyString(count));
}
