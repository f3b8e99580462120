#pragma once

#include "authoring/levels/Tuner.h"

namespace levels {

/// The greedy player's win rates: a summary, and then a line for each level.
std::string WinRateReport(const Source& source, const std::vector<Level>& levels);

} // namespace levels
