#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace server {

struct Backend;

/// The team tournaments: every team of the world takes part in each, scoring by the points that its members send
/// (the scripted ones on the clock). One runs at a time, on the recurring dates of `TeamTournaments.json`, and each
/// run is a tournament of its own number.
namespace TeamTournaments {

/// The running tournament and the one that ended last, as the profile answer and the team history announce them,
/// with the points of every team and those of `teamId`'s.
Json Announcements(Backend& backend, int64_t teamId);
/// Adds to the team's points in the running tournament, and tells the members of every team. False when none runs.
bool Score(Backend& backend, int64_t teamId, int64_t points);

} // namespace TeamTournaments
} // namespace server
