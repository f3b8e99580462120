/*
 * Supplies the JSON mapping of the tournament reward types from lists of their fields, with the
 * outer types mapping through the inner ones. A member added to one of the structs must be added
 * to its list here too, or the mapping passes it by.
 */
#include "data/configs/TournamentConfigs.h"

#include "engine/json/JsonFields.h"

namespace ConfigWrapper {

JSON_FIELDS(SimpleReward, Type, Amount)
JSON_FIELDS(TournamentBonusData, Tier, Points, Rewards, PrizeId)
JSON_FIELDS(TournamentRewardData, RequiredEnergy, Items)
JSON_FIELDS(TournamentConfigRequest, RewardLists, BonusRewardLists)
JSON_FIELDS(TournamentRewardInfo, RewardList, Rewards)
JSON_FIELDS(TournamentBonusRewardInfo, BonusRewardList, BonusRewards)
JSON_FIELDS(TournamentConfigData, Rewards, BonusRewards)
JSON_FIELDS(TournamentConfigResult, Success, Message, Result)
JSON_FIELDS(TournamentRewardCacheInfo, RewardId, Rewards)
JSON_FIELDS(TournamentBonusRewardCacheInfo, RewardId, BonusRewards)
JSON_FIELDS(TournamentConfigCache, Rewards, BonusRewards)
JSON_FIELDS(TournamentConfigs, Data)

} // namespace ConfigWrapper
