/*
 * Maps the rows of the coin factors from JSON and registers their four lists as blocks of the
 * dynamic settings.
 */
#include "economy/CoinCoefConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(CurrencyAdjustCoef, Chapter, Coef)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::CoinsCoefIncome);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::CoinsCoefOffers);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::CoinsCoefFestival);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::CoinsCoefTourney);
