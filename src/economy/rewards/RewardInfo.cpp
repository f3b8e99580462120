/*
 * Converts a wallet currency into a chest's reward entry by its position in a table.
 */
#include "economy/rewards/RewardInfo.h"

#include "core/Saturating.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(RewardInfo, Type, Amount)

RewardInfo RewardInfo::From(const PlayerCurrency& currency) {
    using enum CurrencyType;
    // The position is the `RewardType` value, so the order must follow that enum: `ShieldMinutes`
    // at index 2 becomes `SHIELD`.
    constexpr std::array ByRewardType{Coins,           Energy,
                                      ShieldMinutes,   CollectibleCommon,
                                      CollectibleRare, CollectibleVeryRare,
                                      CollectibleEpic, CollectibleLegendary,
                                      GoldenPieces};
    const auto found = std::ranges::find(ByRewardType, currency.Type);
    // The default entry reads as `COINS` with amount 0, so callers can't tell an unlisted currency
    // by its type alone.
    if (found == ByRewardType.end())
        return {};
    return {RewardType(found - ByRewardType.begin()), Saturating::Narrow<int>(currency.Count)};
}
