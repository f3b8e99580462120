/*
 * Binds the wheel's spin index to its JSON field.
 */
#include "data/profile/PurchaseMultiplierSpin.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(PurchaseMultiplierSpin, RewardIndex)
