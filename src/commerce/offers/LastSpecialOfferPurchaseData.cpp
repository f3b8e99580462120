/*
 * Saves the pending order in the profile and tells whether it is for a given product. The goods
 * pass through OrderedItem, which stores a currency's Count under the name Amount.
 */
#include "commerce/offers/LastSpecialOfferPurchaseData.h"

#include "core/extensions/RandomExtensions.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"

namespace {

struct OrderedItem {
    CurrencyType Type = CurrencyType::Coins;
    int64_t Amount = 0;

    void Map(JsonMapper& m) { MAP_FIELDS(m, Type, Amount); }
};

} // namespace

bool LastSpecialOfferPurchaseData::IsFor(std::string_view productId) const {
    // Only the stored id is shortened here, so a long id passed in would not match.
    return RandomExtensions::TrySmallProductId(ProductId) == productId;
}

void LastSpecialOfferPurchaseData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Identifier, ProductId, ProductDbId, TieredIndex, AdditionalInfo, OfferType);
    std::vector<OrderedItem> items;
    for (const PlayerCurrency& item : OrderedItems)
        items.push_back({item.Type, item.Count});
    m("OrderedItems", items);
    if (!m.IsReading())
        return;
    // Reading replaces the goods, so whatever the order held before must go first.
    OrderedItems.clear();
    for (const OrderedItem& item : items)
        OrderedItems.emplace_back(item.Type, item.Amount);
}

REGISTER_PROFILE_PART(360, ProfileParts::Record<LastSpecialOfferPurchaseData>("LastSpecialOfferPurchase",
                                                                              &LastSpecialOfferPurchaseData::Initial));
