/*
 * Keeps the daily spin's saved state and reads the table rows that decide its rewards. Time comes
 * from the server clock, both for a new player's record and for the check whether a free spin is
 * due.
 */
#include "data/profile/DailySpinRecords.h"

#include "core/time/ServerTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/JsonFields.h"

#include <string_view>

DailySpinInfo DailySpinInfo::NewPlayer() {
    DailySpinInfo info;
    info.NextSpin = info.LastSeenSpin = ServerTime::Now();
    return info;
}

void DailySpinInfo::Map(JsonMapper& m) {
    m("NextSpin", NextSpin);
    m("PurchasedPremium", PurchasedPremium);
    m("CanSpin", CanSpin);
    // The saved key is "LastSeen", not the field's name; ID isn't saved at all.
    m("LastSeen", LastSeenSpin);
    m("RegularIndex", RegularIndex);
    m("PremiumIndex", PremiumIndex);
    m("LifetimeSpins", LifetimeSpins);
    m("PremiumPurchaseCount", PremiumPurchaseCount);
    m("DayPurchaseCount", DayPurchaseCount);
}

bool DailySpinInfoExtensions::NextSpinTimeArrived(const DailySpinInfo& info) {
    // Before the server time is known, no spin counts as due. The comparison is strict, so a spin
    // isn't due at the exact moment of NextSpin.
    return ServerTime::Initialized() && ServerTime::Now() > info.NextSpin;
}

namespace {

std::vector<int64_t> NumberedColumns(const Json& row, std::string_view prefix) {
    // Counts the columns with the prefix, then reads that many by number from 1. The numbers must
    // run without gaps: with columns 1, 2 and 4 the count is 3, so column 3 is looked up and
    // column 4 is not.
    size_t count = 0;
    for (const auto& member : row.Members())
        if (std::string_view(member.Key).starts_with(prefix))
            ++count;
    std::vector<int64_t> values;
    for (size_t i = 1; i <= count; ++i)
        values.push_back(row[Format("{}{}", prefix, i)].TryLong(0));
    return values;
}

} // namespace

bool DailySpinRewards::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    ID = json["ID"].TryInt(0);
    RegularReward = NumberedColumns(json, "RegularSpinReward");
    PremiumReward = NumberedColumns(json, "PremiumSpinReward");
    return true;
}

Json DailySpinRewards::ToJson() const {
    return Json::Object();
}

JSON_FIELDS(DailySpinNoSeenRewards, ID, TimeNotSeenHours, RewardIndex)

void DailySpinSequence::Map(JsonMapper& m) {
    if (!m.IsReading())
        Log::Error("Yo, this should be not written!");
    MAP_FIELDS(m, ID, RegularRewardId, PremiumRewardId);
}
