#pragma once

#include <string>

class JsonMapper;

/// The server's answer to deleting the player. An answer without a readable "Success" is a failure.
struct ClearDataResponse {
    bool Success = false;
    std::string Message;

    void Map(JsonMapper& m);
};
