#pragma once

#include "engine/system/DateTime.h"

class JsonMapper;

/// The playroom's free gift, saved under "FreeGifts". The daily gift comes back 12 hours after each claim.
struct FreeGiftData {
    static constexpr TimeSpan DailyPeriod = TimeSpan::FromHours(12);

    /// No date for a player who never claimed.
    DateTime DailyCollectTime;

    bool NeverClaimed() const { return DailyCollectTime == DateTime::MinValue(); }
    DateTime NextDailyGift() const { return DailyCollectTime + DailyPeriod; }
    /// Ready at the very instant that 12 hours have passed.
    bool IsDailyReady(DateTime now) const { return NextDailyGift() <= now; }

    /// "DailyCollect" holds Unix seconds. A record without it reads as claimed at the epoch, so the gift is ready.
    void Map(JsonMapper& m);
};
