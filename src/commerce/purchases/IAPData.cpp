/*
 * Maps purchase records to JSON, keeps the list of granted transactions and registers IAPData as a
 * part of the profile.
 */
#include "commerce/purchases/IAPData.h"

#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"

#include <algorithm>

JSON_FIELDS(IAPData::Purchase, ProductId, Items, PiggyBank)
JSON_FIELDS(IAPData, Purchases, GrantedTransactions)
JSON_FIELDS(PurchaseDetailsCache, Details)

void PurchaseDetailsCache::PurchaseData::Map(JsonMapper& m) {
    // Mapped by hand because the key's spelling differs from the member's name.
    m("ProductID", ProductId);
    MAP_FIELDS(m, Source, Reason, Target);
}

bool IAPData::WasGranted(std::string_view transactionId) const {
    return std::ranges::find(GrantedTransactions, transactionId) != GrantedTransactions.end();
}

void IAPData::MarkGranted(std::string transactionId) {
    // Far more than the store can hold unconfirmed, which is one for each product.
    constexpr size_t Remembered = 100;
    GrantedTransactions.push_back(std::move(transactionId));
    // The 101st entry pushes out the first, the oldest, for which WasGranted then answers false.
    if (GrantedTransactions.size() > Remembered)
        GrantedTransactions.erase(GrantedTransactions.begin());
}

REGISTER_PROFILE_PART(530, ProfileParts::Record<IAPData>("IAPData"));
