/*
 * Turns a JSON array into currencies in the order of its entries, dropping those that the filter
 * rejects.
 */
#include "economy/RewardLists.h"

#include "engine/json/Json.h"

std::vector<PlayerCurrency> RewardLists::Read(const Json& list, Filter filter, std::string_view amountKey) {
    std::vector<PlayerCurrency> rewards;
    for (const Json& entry : list.Items()) {
        const int type = entry["Type"].TryInt(0);
        const int64_t amount = entry[amountKey].TryLong(0);
        // With the default filter, even an entry without type and amount yields a reward.
        if ((filter.NeedsType && type == 0) || (filter.NeedsAmount && amount <= 0))
            continue;
        rewards.emplace_back(static_cast<CurrencyType>(type), amount, entry["ID"].TryInt(0));
    }
    return rewards;
}
