#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

/// What the server gives out about any player, enough to draw a row for them.
struct UserDisplayInfoData {
    std::string UserId;
    std::string FbId;
    std::string Name;
    int64_t Experience = 0;
    int64_t TeamId = 0;
    std::string TeamName;
    std::string TeamBadge;
    int AvatarId = 0;

    void Map(JsonMapper& m);
};

struct UserDisplayDataResponse {
    bool Success = false;
    std::string Message;
    std::vector<UserDisplayInfoData> Result;

    void Map(JsonMapper& m);
};
