#pragma once

#include "data/configs/TournamentConfigs.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

/// One team in a team tournament, with its points there.
struct TeamTournamentOpponentData {
    int64_t Id = 0;
    std::string Name;
    int Badge = 0;
    int64_t Points = 0;

    bool operator==(const TeamTournamentOpponentData&) const = default;
    void Map(JsonMapper& m);
};

/// The server's announcement of one team tournament, from the profile answer. Kept in memory only.
struct TeamTournamentInfo {
    int Id = 0;
    /// Unix seconds.
    int64_t ValidFrom = 0;
    int64_t ValidUntil = 0;
    std::vector<TeamTournamentOpponentData> Opponents;
    /// The row at index i is the reward of place i + 1.
    ConfigWrapper::TournamentRewardCacheInfo RewardListConfig;
    /// The player's team's.
    int64_t CurrentPoints = 0;

    void Map(JsonMapper& m);
};

/// The standings and the reward table of one tournament, as the device last heard them.
struct TeamTournamentConfigData {
    int64_t Identifier = 0;
    std::vector<TeamTournamentOpponentData> Opponents;
    std::vector<ConfigWrapper::TournamentRewardData> Rewards;

    void Map(JsonMapper& m);
};

/// Every tournament's standings and rewards, in a file of its own on the device.
struct TeamTournamentConfig {
    std::vector<TeamTournamentConfigData> Tournaments;

    void Map(JsonMapper& m);
};

/// The player's own state in one tournament, saved with the team cache. It belongs to an announcement with the same
/// id and dates.
struct TeamTournamentData {
    int Id = 0;
    int64_t ValidFrom = 0;
    int64_t ValidUntil = 0;
    /// Until this Unix second the finished tournament's badge still shows after the claim; 0 until claimed.
    int64_t AfterClaimBadgeTime = 0;
    /// Kept as it came; the game never changes it.
    int EnergyUsed = 0;
    /// The player's team takes part for the player.
    bool Activated = false;
    bool Claimed = false;
    bool SeenLeaderboard = false;
    /// The player left the team while it ran: it no longer counts for them.
    bool Terminated = false;
    /// Team tokens that the player has spent in it.
    int64_t MyChips = 0;
    /// Its end was noticed in this run. Not saved.
    bool JustFinished = false;

    bool BelongsTo(const TeamTournamentInfo& info) const {
        return Id == info.Id && ValidFrom == info.ValidFrom && ValidUntil == info.ValidUntil;
    }
    void Map(JsonMapper& m);
};
