#pragma once

#include "engine/json/Json.h"

namespace server {

struct Backend;

/// The timed events of `SpecialEvents.json`.
namespace Events {

/// The occurrences that run now for a player of those A/B groups, each with its own `Identifier`, `StartedAt` and
/// `ValidUntil`.
Json Running(Backend& backend, const Json& groups);

} // namespace Events
} // namespace server
