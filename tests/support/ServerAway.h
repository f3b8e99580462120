#pragma once

#include <string_view>

/// What the game logs while its server is away, broken or just killed, as its requests fail and go again. The tests
/// that break or kill the server allow these while it is away, and for a while after.
inline constexpr std::string_view ServerAwayLines[] = {
    "Failed response from server", "Stop Retrying",     "Failed to send some events", "Requeuing", "Server error in",
    "Server Error code",           "PLAYER_SAVE_ERROR",
};
