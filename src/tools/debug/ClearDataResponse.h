#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// The server's answer to deleting the player. An answer without a readable "Success" is a failure.
struct ClearDataResponse {
    bool Success = false;
    std::string Message;

    void Map(JsonMapper& m);
};

/// The player's A/B groups, for the server to put them in.
struct DebugGroupsRequest {
    std::vector<std::string> Groups;

    void Map(JsonMapper& m);
};
