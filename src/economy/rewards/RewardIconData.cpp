/*
 * Maps a chest to its currency and a currency to the icon asset that pictures it.
 */
#include "economy/rewards/RewardIconData.h"

#include "data/currency/PlayerCurrency.h"

RewardIconData::RewardIconData(ChestType chest) {
    // A free chest borrows the bronze currency. If no currency is found, `Target` stays `None`.
    if (const auto currency = PlayerCurrency::Chest(chest == ChestType::FREE_CHEST ? ChestType::BRONZE : chest))
        Target = currency->Type;
}

IconAsset RewardIconData::ToIconAsset() const {
    const PlayerCurrency currency(Target, 0);
    return currency.IsChest() ? IconAsset::SpecialOfferMain(currency.Type) : IconAsset::SpecialOfferIcon(currency.Type);
}
