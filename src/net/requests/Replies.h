#pragma once

#include "engine/json/Json.h"
#include "engine/system/DateTime.h"

class JsonMapper;

/// The answer of the time endpoint.
struct ServerTimeRefreshData {
    /// No date when the answer lacks it, which `ServerTime::Update` ignores.
    DateTime ServerTime;

    void Map(JsonMapper& m);
};

/// The common answer of the friend requests.
struct RequestResult {
    bool Success = false;
    std::string Message;
    Json Data;

    explicit operator bool() const { return Success; }
    void Map(JsonMapper& m);
};

struct PreparationRequestData {
    DateTime ServerTime;
    std::string ServerAddress;

    void Map(JsonMapper& m);
};
