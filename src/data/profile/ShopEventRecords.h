#pragma once

#include "engine/system/DateTime.h"

class JsonMapper;

/// The purchase event's count of multiplied purchases; a new occurrence of the event starts it again.
struct PurchaseMultiplierEventData {
    DateTime StartTime = DateTime::MinValue();
    int PurchasesMade = 0;

    void Map(JsonMapper& m);
};

/// The coupon event: whether its popup has shown for this occurrence, and the coupons spent.
struct CouponEventCache {
    bool Claimed = false;
    int CouponsUsed = 0;

    void Map(JsonMapper& m);
};
