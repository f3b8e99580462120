#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// Asks the server what any players look like, by their ids: the body of `Api::RealtimeOpponentInfos`.
struct OpponentDisplayRequest {
    std::vector<std::string> UserIds;

    void Map(JsonMapper& m);
};
