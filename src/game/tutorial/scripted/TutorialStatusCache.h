#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <vector>

class JsonMapper;

NAMED_ENUM(TutorialStatus, None = 0, Started = 1, Finished = 2);

/// One step of a script, with the player's total play time when it started and when it ended.
struct TutorialStepCache {
    int Step = 0;
    TutorialStatus Status = TutorialStatus::None;
    int64_t TotalPlaySecondsStart = 0;
    /// The start's until the step has finished.
    int64_t TotalPlaySecondsEnd = 0;

    bool operator==(const TutorialStepCache&) const = default;
    void Map(JsonMapper& m);
};

struct TutorialStatusCacheLists {
    /// At most one entry for each step number.
    std::vector<TutorialStepCache> Main;
    std::vector<TutorialStepCache> Tol;

    void Map(JsonMapper& m);
};

/// Which steps of the scripted tutorials the player has started and finished. It stays on the device.
struct TutorialStatusCache {
    static constexpr const char* KeyData = "Data";

    TutorialStatusCacheLists Lists;

    static TutorialStatusCache Empty() { return {}; }
    void Map(JsonMapper& m);
};
