#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Json;
class JsonMapper;

/// A row of "AltBuilding/FameData". The rows rise in both level and fame.
struct FameData {
    int ID = 0;
    int Level = 0;
    /// The amount from which the level holds.
    int64_t Fame = 0;
    std::string Title;
    int VisualPathId = 0;

    void Map(JsonMapper& m);
};

/// A row of the top list.
struct FameOpponent {
    /// Stands for the ranks that are left out.
    bool Divider = false;
    int Pos = 0;
    std::string UserId;
    std::string FbId;
    std::string Name;
    int64_t Fame = 0;
    /// 1 on the player's own row.
    int Myself = 0;
    int AvatarBadgeId = 0;
    int64_t VipExperience = 0;
    int TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;

    void Map(JsonMapper& m);
};

struct FameLeaderboardData {
    int64_t Version = 0;
    /// When it was last asked for, in Unix seconds.
    int64_t Updated = 0;
    std::vector<FameOpponent> Entries;

    void Map(JsonMapper& m);
};

struct FameTopRequest {
    std::string UserId;
    std::string UserName;
    int64_t Fame = 0;
    int AvatarBadgeId = 0;
    int64_t VipExperience = 0;
    int64_t TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;

    void Map(JsonMapper& m);
};

struct FameOpponentResponse {
    std::vector<FameOpponent> FameTop;
    /// The rows around the player, when they are not among the top.
    std::vector<FameOpponent> FameExtra;

    void Map(JsonMapper& m);
    /// An answer without its list is damaged, and must not empty the one that is shown.
    bool ReadJson(const Json& json);
};
