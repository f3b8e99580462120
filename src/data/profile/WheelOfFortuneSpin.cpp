/*
 * Registers the wheel's tuning as a service and lists the fields that the last spin and the result
 * rows pass through a JSON mapper.
 */
#include "data/profile/WheelOfFortuneSpin.h"

#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

REGISTER_SERVICE(WheelOfFortuneSettings);

void WheelOfFortuneSpin::Map(JsonMapper& m) {
    MAP_FIELDS(m, SpinTime, RewardIndex, PurchasesMade, Multiplier);
}

JSON_FIELDS(WheelOfFortuneResult, ID, CheapIndex, BuyerIndex)
