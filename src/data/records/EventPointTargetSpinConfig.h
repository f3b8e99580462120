#pragma once

#include "data/records/EventGenerationRequirement.h"

/// An event's rule for batches of spins that aim at a number of points.
struct EventPointTargetSpinConfig {
    struct ConfigData {
        int MinBatchSize = 0;
        int MaxBatchSize = 0;
        int RecommendedBatchSize = 0;
        int SpinsBetweenTriplePoints = 0;

        bool operator==(const ConfigData&) const = default;
        void Map(JsonMapper& m);
    };

    EventGenerationRequirement Requirement;
    ConfigData Config;

    bool operator==(const EventPointTargetSpinConfig&) const = default;
    void Map(JsonMapper& m);
};
