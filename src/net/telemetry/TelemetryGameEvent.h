#pragma once

#include "engine/json/Json.h"
#include "engine/system/DateTime.h"

class JsonMapper;
struct ProfileData;

/// One event, with the player's state at the moment it happened.
struct TelemetryGameEvent {
    std::string Key;
    int64_t Level = 0;
    int64_t Coins = 0;
    int64_t Energy = 0;
    int64_t Rolls = 0;
    int64_t Tickets = 0;
    int64_t TotalSpins = 0;
    int64_t TotalEnergies = 0;
    int64_t Gems = 0;
    int64_t TeamTokens = 0;
    int Chapter = 0;
    /// What is left of the unlimited lives; negative once they have run out.
    TimeSpan Shields;
    int64_t Xp = 0;
    int64_t PlayerXp = 0;
    int64_t Fame = 0;
    DateTime Time;
    Json Data;
    int LastLevel = 0;

    /// The profile must have its wallet, village and statistics.
    static TelemetryGameEvent Stamped(std::string key, Json data, const ProfileData& profile);

    /// Copies the wallet's figures into an event. The wallet installs it when the game starts.
    using WalletStamp = void (*)(const ProfileData& profile, TelemetryGameEvent& event);
    static void InstallWalletStamp(WalletStamp stamp);

    void Map(JsonMapper& m);
};
