/*
 * Builds an event from the player's profile and maps it to and from JSON. `Stamped` reads level,
 * statistics and chapter itself and leaves the wallet's figures to the installed function, so an
 * event stamped before the installation keeps zeros there.
 */
#include "net/telemetry/TelemetryGameEvent.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/Upgrades.h"
#include "engine/json/JsonMapper.h"

#include <cmath>

namespace {

// Gives the highest id, wherever it is in the list: ids 4, 7 and 5 with only 5 at `None` give 7.
// Without building data, or with no chapter past `None`, the result is -1.
int LatestUnlockedChapter(const ProfileData& profile) {
    int latest = -1;
    if (profile.AltBuildingData) {
        for (const auto& chapter : profile.AltBuildingData->Chapters.GetInnerList()) {
            if (chapter->Status != ChapterStatus::None)
                latest = std::max(latest, chapter->ChapterId);
        }
    }
    return latest;
}

// One pointer for the whole program; a later installation replaces the earlier one.
TelemetryGameEvent::WalletStamp InstalledWalletStamp = nullptr;

} // namespace

void TelemetryGameEvent::InstallWalletStamp(WalletStamp stamp) {
    InstalledWalletStamp = stamp;
}

TelemetryGameEvent TelemetryGameEvent::Stamped(std::string key, Json data, const ProfileData& profile) {
    TelemetryGameEvent event{.Key = std::move(key),
                             .Level = profile.Upgrades->VillageLevel,
                             .TotalSpins = profile.GameStats->TotalSpins,
                             .TotalEnergies = profile.GameStats->TotalEnergies,
                             .Chapter = LatestUnlockedChapter(profile),
                             .Time = ServerTime::Now(),
                             .Data = std::move(data),
                             .LastLevel = 1};
    if (InstalledWalletStamp)
        InstalledWalletStamp(profile, event);
    return event;
}

void TelemetryGameEvent::Map(JsonMapper& m) {
    m("Key", Key);
    m("Level", Level);
    m("Time", Time);
    m("Coins", Coins);
    m("Energy", Energy);
    m("TotalSpins", TotalSpins);
    m("TotalEnergies", TotalEnergies);
    m("Tickets", Tickets);
    m.WriteOnly("Shields", Shields.TotalMinutes());
    // Reading cuts the minutes toward zero: 12.7 comes back as 12, and -0.5 as 0.
    if (m.IsReading())
        Shields = TimeSpan::FromMinutes(std::trunc(m.Source()["Shields"].TryDouble()));
    m("Xp", Xp);
    m("PlayerXp", PlayerXp);
    m("Gems", Gems);
    m("Fame", Fame);
    m("TeamTokens", TeamTokens);
    m("Chapter", Chapter);
    m("Rolls", Rolls);
    m("LastLevel", LastLevel);
    // A null `Data` is left out of the written JSON.
    if (m.IsReading() || !Data.IsNull())
        m("Data", Data);
}
