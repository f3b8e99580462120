/*
 * Pairs the requirement for a spin rule with the batch sizes that it uses.
 */
#pragma once

#include "data/records/EventGenerationRequirement.h"

/// An event's rule for random batches of spins.
struct EventSpinConfig {
    // Also used by EventSmallBatchSpinConfig, which sets other starting sizes, so a change here
    // reaches both rules.
    struct ConfigData {
        int MinBatchSize = 0;
        int MaxBatchSize = 0;

        bool operator==(const ConfigData&) const = default;
        void Map(JsonMapper& m);
    };

    EventGenerationRequirement Requirement;
    ConfigData Config;

    bool operator==(const EventSpinConfig&) const = default;
    void Map(JsonMapper& m);
};
