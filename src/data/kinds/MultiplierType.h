#pragma once

#include "engine/base/Enum.h"

/// What multiplies the goods of a purchase: the wheel of fortune's prize, or one of the shop's events.
NAMED_ENUM(MultiplierType, None = 0, Wof, PurchaseEvent, GemEvent, CouponEvent);
