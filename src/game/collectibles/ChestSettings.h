#pragma once

/// Which chests count as unlocked, and how far the album's drops reach ahead of the player.
struct ChestLevelSettings {
    /// Tickets from which chests count as unlocked.
    int UnlockTickets = 0;
    /// The chapter span over which the drop weights of far maps fade out; positive.
    int MaxLevels = 12;
};

/// How bought chests hand out pieces: now and then a missing one, otherwise capped at a level.
struct ChestCollectibleDistributionSettings {
    /// The purchase interval of the missing-piece rule, from the first (inclusive) to the second (exclusive).
    int ForceMissingEveryNthTimeMin = 3;
    int ForceMissingEveryNthTimeMax = 6;
    /// The chapter that stands for the player's progress when a draw is capped.
    int ForcedLevelCap = 3;
    bool SpecialCommon = false;
    bool SpecialRare = false;
    bool SpecialVeryRare = false;
    bool SpecialEpic = true;
    bool SpecialLegendary = true;
};

/// The chests' settings, bound as an instance. The chest service's pictures and colours join these.
struct ChestSettings {
    ChestLevelSettings LevelSettings;
    ChestCollectibleDistributionSettings DistributionSettings;
};
