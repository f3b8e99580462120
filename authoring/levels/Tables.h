#pragma once

#include "authoring/levels/Tuner.h"

namespace levels {

/// Writes the game's tables, the server's list of levels, and the solutions that the tests replay.
void WriteTables(const std::filesystem::path& project, const Source& source, const std::vector<Level>& levels);

} // namespace levels
