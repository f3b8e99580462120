#pragma once

#include "engine/json/Json.h"

namespace server {

struct Backend;

/// The timed events of `SpecialEvents.json`.
namespace Events {

/// The occurrences that run now for a player of those A/B groups, each with its own `Identifier`, `StartedAt` and
/// `ValidUntil`.
Json Running(Backend& backend, const Json& groups);

/// From now on the server lists these events in place of its file's while one of them runs, until it goes: what a
/// development build's panel planted in the game's answers, so that what the server checks against its list (a team
/// event's points, the mates' play in it) holds for them too.
void ListInstead(Backend& backend, Json events);

} // namespace Events
} // namespace server
