#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the game logs while its server is away, broken or just killed, as its requests fail and go again. The tests
/// that break or kill the server allow these while it is away, and for a while after.
inline constexpr std::string_view ServerAwayLines[] = {
    "Failed response from server", "Stop Retrying",     "Failed to send some events", "Requeuing", "Server error in",
    "Server Error code",           "PLAYER_SAVE_ERROR",
};

/// The error lines ("log error ...") of a headless game's output that a kill test does not allow: all of them, unless
/// the server was away, when those of `ServerAwayLines` and of the teams' and friends' answers that it missed pass.
std::vector<std::string> UnallowedErrors(const std::string& output, bool serverWasAway);
