#pragma once

#include <cstdint>

class JsonMapper;

/// The stage of an event, and the share of that stage, in which a spin rule applies.
struct EventProgressRequirement {
    int EventStage = 0;
    double RelativeProgress = 0;
    double RelativeProgressEnd = 0;

    bool operator==(const EventProgressRequirement&) const = default;
    void Map(JsonMapper& m);
};

/// For whom a spin rule may start. An energy bound below 1 is no bound.
struct EventStartRequirement {
    bool IsPaid = false;
    bool IsFree = false;
    int64_t EnergyAmountMin = 0;
    int64_t EnergyAmountMax = 0;

    bool operator==(const EventStartRequirement&) const = default;
    void Map(JsonMapper& m);
};

/// A key that is missing from a requirement imposes no limit.
struct EventGenerationRequirement {
    EventProgressRequirement EventRequirement;
    ::EventStartRequirement EventStartRequirement;

    bool operator==(const EventGenerationRequirement&) const = default;
    void Map(JsonMapper& m);
};
