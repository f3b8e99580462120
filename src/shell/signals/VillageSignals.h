#pragma once

/// A unit of the player's village has risen a level.
struct UnitUpgradedSignal {
    int UnitIndex = 0;
    int NewLevel = 0;
};

/// A damaged unit of the player's village is whole again.
struct UnitRepairedSignal {
    int UnitIndex = 0;
};

/// The construction effect over a unit of the village screen has ended.
struct UnitBuildCompletedSignal {
    int UnitIndex = 0;
};

/// Every unit of the current village is fully built.
struct VillageFinishedSignal {};

/// The player has moved on to the next village.
struct VillageDoneSignal {};

/// The units that a video may repair were counted again.
struct UpdateUnitDamagedState {};

/// Whole villages were bought, and their tickets paid at once.
struct ForceRefreshTickets {};
