#pragma once

struct LevelSetup;

namespace levels {

/// Throws unless the sublevel meets everything that the rules and the board's views take for granted.
void CheckLayout(const LevelSetup& setup);

} // namespace levels
