#pragma once

#include "engine/system/Random.h"
#include "engine/system/Resources.h"
#include "server/Database.h"
#include "server/Handouts.h"
#include "server/Hub.h"
#include "server/Paces.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// All that a handler works with.
struct Backend {
    Database Store;
    Resources Files;
    Handouts Data{Files};
    Random Dice;
    /// What the dice were seeded with, when the server was made with a seed (the tests' worlds); a player's server has
    /// none. Features that roll dice of their own seed them from it then, so that they deal alike whatever the moment.
    std::optional<uint64_t> Seed;
    /// In Unix seconds. It stands still during a request, and is the time that the answer carries.
    int64_t Now = 0;
    /// Who is connected to the realtime hub, and what reaches them.
    Hub Realtime;
    /// How often each caller has called the routes that anonymous callers may.
    Paces Pace;
    /// A secret for the request's device, which its answer carries.
    std::string IssuedSecret;
};

} // namespace server
