/*
 * Chooses the difficulty to show for a level, from the dynamic configuration if it has one and
 * from the level's table data otherwise.
 */
#include "game/match/window/VisualDifficulty.h"

#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "game/match/records/LevelTables.h"
#include "game/match/records/MatchConfigs.h"

int VisualDifficulty(const Library& library, int level, const PairtileLevelData& data) {
    if (const auto config = library.Get<DynamicConfig>())
        for (const PairtileLevelEntry& entry : config->Get(DynamicConfigKeys::GameLevelConfig))
            if (entry.Id == level && entry.DifficultyVisual != 0)
                return entry.DifficultyVisual;
    // Reached without a configuration, without an entry for the level, or when its entries hold 0,
    // which counts as unset.
    return data.LevelId.Difficulty;
}
