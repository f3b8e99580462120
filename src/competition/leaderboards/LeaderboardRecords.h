#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Json;
class JsonMapper;
class TeamsData;
class UserData;

NAMED_ENUM(LeaderboardType, Players = 0, Teams = 1, Friends = 2);
NAMED_ENUM(LeaderboardSubType, Global = 0, Local = 1);

/// One ranked player.
struct LeaderboardEntryData {
    std::shared_ptr<::UserData> UserData;
    int Position = 0;
    /// The ranking key.
    int Tickets = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    bool Me = false;
};

/// The players' leaderboard as the server would send it: {"Global": {"Entries": [...]}, "Local": {...},
/// "PlayerPosition": n}. No request asks for it yet.
struct PlayerLeaderboardData {
    int ID = 0;
    std::vector<LeaderboardEntryData> GlobalEntries;
    std::vector<LeaderboardEntryData> LocalEntries;
    int PlayerPosition = 0;

    /// None when "Global" or "Local" is missing. The global rows read their experience as 32-bit numbers, and a
    /// value out of that range as 0.
    static std::optional<PlayerLeaderboardData> Read(const Json& json);
};

/// The teams' leaderboard: {"Global": [teams], "Local": [teams], "PlayerPosition": n}.
struct TeamLeaderboardData {
    int ID = 0;
    std::vector<std::shared_ptr<TeamsData>> GlobalEntries;
    std::vector<std::shared_ptr<TeamsData>> LocalEntries;
    int PlayerPosition = 0;

    /// None when "Global" or "Local" is missing.
    static std::optional<TeamLeaderboardData> Read(const Json& json);
};

/// {"Region": text}.
struct LeaderboardRegionData {
    std::string Region;

    void Map(JsonMapper& m);
};
