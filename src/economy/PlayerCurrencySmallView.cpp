/*
 * Shows a store price as bare text, or else a currency's icon beside its count.
 */
#include "economy/PlayerCurrencySmallView.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(PlayerCurrencySmallView);

void PlayerCurrencySmallView::Render() {
    // Set on each render, so the icon returns when a store price gives way to a currency.
    _icon->Object().SetActive(!State.IapPrice);
    if (State.IapPrice)
        return _amount->SetText(*State.IapPrice);
    _icon->Show(IconAsset::SpecialOfferIcon(State.Currency.Type));
    const int64_t count = State.Currency.Count;
    _amount->SetText(State.Short ? NumberExtensions::ShortForm(count) : NumberExtensions::PrettyString(count));
}
