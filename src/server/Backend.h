#pragma once

#include "engine/system/Random.h"
#include "engine/system/Resources.h"
#include "server/Database.h"
#include "server/Handouts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

/// A hub message for one player. It leaves once whatever made it has been stored.
struct Push {
    std::string UserId;
    std::string Method;
    Json Argument;
};

/// All that a handler works with.
struct Backend {
    Database Store;
    Resources Files;
    Handouts Data{Files};
    Random Dice;
    /// In Unix seconds. It stands still during a request, and is the time that the answer carries.
    int64_t Now = 0;
    /// A secret for the request's device, which its answer carries.
    std::string IssuedSecret;
    /// The pushes of the request or clock step under way.
    std::vector<Push> Outbox;
};

} // namespace server
