/*
 * Binds the purchase and coupon event records to their JSON fields.
 */
#include "data/profile/ShopEventRecords.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(PurchaseMultiplierEventData, StartTime, PurchasesMade)
JSON_FIELDS(CouponEventCache, Claimed, CouponsUsed)
