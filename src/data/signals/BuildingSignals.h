#pragma once

#include "data/records/TaskAddress.h"

// What the building mode announces to the rest of the game. Its other signals are in AltBuildingSignals.h.

struct TaskCompletedSignal {
    TaskAddress Task;
};

struct ChapterUnlockedSignal {
    int ChapterId = 0;
};

/// The chapter's art is loaded.
struct ChapterChangedSignal {
    int ChapterId = 0;
};

/// `Everything` also reaches the views that stay while a decoration is chosen.
struct HideUiSignal {
    bool Hide = false;
    bool Everything = false;
};

/// The tickets have passed another 25.
struct VillageLevelIncreasedSignal {};
