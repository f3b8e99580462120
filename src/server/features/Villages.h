#pragma once

#include <string>

class Random;

namespace server {

struct Backend;

/// The player's village as the server last saw it, and what the world does to it: the people damage its units, and
/// its whole units gather coins for the player by the hour, up to what each step can hold.
namespace Villages {

/// Damages one of the player's built units that is whole, drawn with `dice`. False when there is none.
bool DamageUnit(Backend& backend, const std::string& userId, Random& dice);

} // namespace Villages
} // namespace server
