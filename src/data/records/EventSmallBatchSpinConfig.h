#pragma once

#include "data/records/EventSpinConfig.h"

/// An event's rule for small random batches of spins. Its sizes default to 3 and 5.
struct EventSmallBatchSpinConfig {
    EventGenerationRequirement Requirement;
    EventSpinConfig::ConfigData Config{.MinBatchSize = 3, .MaxBatchSize = 5};

    bool operator==(const EventSmallBatchSpinConfig&) const = default;
    void Map(JsonMapper& m);
};
