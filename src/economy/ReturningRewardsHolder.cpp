/*
 * Collects pending rewards in a record of the library, which is made on first use, and merges them
 * by type.
 */
#include "economy/ReturningRewardsHolder.h"

#include "data/Library.h"
#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

REGISTER_SERVICE(ReturningRewardsHolder);

JSON_FIELDS(ReturningRewardsCache, PendingRewards)

std::vector<PlayerCurrency>& ReturningRewardsHolder::PendingRewards() const {
    const auto box = _library->GetBox<ReturningRewardsCache>();
    if (!box->Value())
        box->SetValue(std::make_shared<ReturningRewardsCache>());
    return box->Value()->PendingRewards;
}

void ReturningRewardsHolder::SetPendingRewards(const PlayerCurrency& currency) {
    // Leaves before the record is touched, so an empty reward does not create one.
    if (currency.Count < 1)
        return;
    auto& pending = PendingRewards();
    // With 5 coins pending, 3 more make one entry of 8.
    if (const auto same = std::ranges::find(pending, currency.Type, &PlayerCurrency::Type); same != pending.end())
        *same = *same + currency.Count;
    else
        pending.push_back(currency);
}
