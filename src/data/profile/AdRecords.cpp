/*
 * Gives the advertising records their JSON forms and the settings their starting values. At
 * startup the settings are registered with a constructor that calls `Authored`, so whoever gets
 * them as a service receives those values. Used repairs are stored as short texts, which `ToJson`
 * and `ReadJson` must build and split alike.
 */
#include "data/profile/AdRecords.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

// The settings that the game plays with, in place of a bare record's.
RUN_AT_STARTUP([] {
    ServiceType type = ServiceType::Describe<AdServiceSettings>();
    // Only `Construct` is replaced in the description, and this has to happen before `Register`
    // receives it.
    type.Construct = []() -> std::shared_ptr<void> {
        return std::make_shared<AdServiceSettings>(AdServiceSettings::Authored());
    };
    ServiceType::Register(type);
}());

void AdData::Map(JsonMapper& m) {
    m("RewardedPeriodResetTime", RewardedPeriodResetTime);
    m("RewardedWatchedInLastPeriod", RewardedWatchedInLastPeriod);
    m("LimitedAdsPeriodResetTime", LimitedAdsPeriodResetTime);
    // The key is not spelt like the field. Stored counts are found by this exact spelling.
    m("LimitedAdsdWatchedInLastPeriod", LimitedAdsWatchedInLastPeriod);
}

Json AdsRepairData::ToJson() const {
    Json entries = Json::Array();
    for (const AdsRepair& repair : UsedTimes)
        entries.Add(Format("{};{}", repair.Id, repair.TimeUsed.ToUnixTimestamp()));
    return Json::Object({{"UsedTimes", entries}});
}

bool AdsRepairData::ReadJson(const Json& json) {
    UsedTimes.clear();
    for (const Json& entry : json["UsedTimes"].Items()) {
        const std::string& text = entry.TryString();
        const size_t semicolon = text.find(';');
        if (semicolon == std::string::npos)
            continue;
        const auto id = ParseInt(std::string_view(text).substr(0, semicolon));
        if (!id)
            continue;
        const auto seconds = ParseLong(std::string_view(text).substr(semicolon + 1));
        // An entry without a semicolon or a readable id is dropped, but an unreadable time keeps
        // the repair: "7;x" gives id 7 at the epoch.
        UsedTimes.push_back({*id, seconds ? DateTime::FromUnixTimestamp(*seconds) : DateTime::UnixEpoch()});
    }
    return true;
}

JSON_FIELDS(AdRewardConstData, ID, Coins, Energy)

void AdRepairConstData::Map(JsonMapper& m) {
    m("ID", ID);
    m("RepairDiscount", Discount);
}

AdServiceSettings AdServiceSettings::Authored() {
    AdServiceSettings settings;
    settings.TotalSpinsRequired = 0;
    settings.DisplayRequirements.MaxEnergy = 4;
    settings.SpecialCase.TotalTickets = 100000;
    settings.SpecialCase.BoardSetupTotalTickets = 100000;
    // 86400 seconds are 24 hours.
    settings.RepairSettings.TimeoutInSeconds = 86400;
    settings.RepairSettings.MaxRepairsInSession = 1;
    settings.InterstitialSettings.MinTotalSpins = 0;
    settings.InterstitialSettings.TimeOutInSeconds = 300;
    // This period is in minutes, unlike the timeouts above: three limited ads in each hour.
    settings.RewardedSettings.LimitedAdsPeriodLenghtMinutes = 60;
    settings.RewardedSettings.LimitedAdsPerPeriod = 3;
    settings.SdkKey = "pairtile-desktop-key";
    settings.RewardedAdUnitId = "5f2b7c0d9e41a6b3";
    settings.InterstitialAdUnitId = "a83e16c47d05f92b";
    return settings;
}
