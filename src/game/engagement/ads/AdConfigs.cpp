/*
 * Lists the JSON fields of three ad settings and registers each setting under its key, with no
 * repair function passed along.
 */
#include "game/engagement/ads/AdConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(LimitedAdsConfig, LimitedAdsPeriodLenghtMinutes, LimitedAdsPerPeriod)
JSON_FIELDS(AdRewards, AdType, Rewards)
JSON_FIELDS(AdLimitData, SlicedAdsRegular, SlicedAdsBuyer, BuyerCap, RegularCap, SlicedBuyerCap, SlicedRegularCap,
            CooldownInMinRegular, CooldownInMinBuyer)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::LimitedAdsConfig);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AdRewards);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AdLimitData);
