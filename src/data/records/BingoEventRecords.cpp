/*
 * Turns a server record of the bingo event into typed data: the tuning under "AdditionalData", and
 * the team's points with its contributors. Both parsers take the whole record and fill in defaults
 * for what is absent, so neither reports a failure.
 */
#include "data/records/BingoEventRecords.h"

#include "engine/json/Json.h"

BingoEventAddOnData BingoEventAddOnData::ParseAdditionalData(const Json& record) {
    const Json& data = record["AdditionalData"];
    // Without an add-on the struct's own defaults apply, among them group 1.
    if (data.IsNull())
        return {};
    const auto real = [&](std::string_view key) { return data[key].AsFloat().value_or(0); };
    // GroupId falls back to 1 where the other fields fall back to 0, in line with the struct's
    // defaults.
    return {.MinWin = data["MinWin"].TryInt(0),
            .MaxWin = data["MaxWin"].TryInt(0),
            .ActivityPeriodToConsiderInMinutes = data["ActivityPeriodToConsiderInMinutes"].TryInt(0),
            .ActivityCutoff = data["ActivityCutoff"].TryInt(0),
            .MaxStepsToRemove = data["MaxStepsToRemove"].TryInt(0),
            .OnlineCoefNumberConversion = real("OnlineCoefNumberConversion"),
            .OfflineCoefNumberConversion = real("OfflineCoefNumberConversion"),
            .OfflineMaxNumbersGifted = data["OfflineMaxNumbersGifted"].TryInt(0),
            .OnlineGiftingBaseIntervalSeconds = data["OnlineGiftingBaseIntervalSeconds"].TryInt(0),
            .OnlineGiftingSpeedupCoef = real("OnlineGiftingSpeedupCoef"),
            .GroupId = data["GroupId"].TryInt(1),
            .SpareItemPayout = data["SpareItemPayout"].TryLong(0),
            .WeightReset = data["WeightReset"].TryInt(0)};
}

BingoEventProgressData BingoEventProgressData::ParseEventProgressData(const Json& record) {
    BingoEventProgressData progress{.PointsAtStartup = record["CurrentPoints"].TryLong(0)};
    // Points are filed by user id, so a later entry with the same id replaces the points of an
    // earlier one.
    for (const Json& contributor : record["Contributors"].Items())
        progress.Contributors[contributor["UserId"].ToPlainText()] = contributor["Points"].TryInt(0);
    return progress;
}
