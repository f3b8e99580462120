/*
 * Registers the wheel's settings as a service and maps its result rows.
 */
#include "commerce/multiplier/PurchaseMultiplierResult.h"

#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

REGISTER_SERVICE(PurchaseMultiplierSettings);

JSON_FIELDS(PurchaseMultiplierResult, ID, ResultIndex)
