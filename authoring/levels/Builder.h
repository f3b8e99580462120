#pragma once

#include "authoring/levels/Source.h"
#include "game/match/records/LevelTables.h"

class Random;

namespace levels {

/// Piles up a level's cards, objects and merge slots, mirrored about the middle. The cards have no items yet.
PairtileLayoutData BuildBoard(const LevelPlan& plan, Random& random);

} // namespace levels
