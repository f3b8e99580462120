#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// The server's answer to an upload of the profile.
struct ServerProfilePutData {
    std::vector<std::string> AbTestGroups;
    bool NewUserCreated = false;
    bool Updated = false;
    std::string UserId;

    void Map(JsonMapper& m);
};
