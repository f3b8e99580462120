/*
 * Maps the conditions of a spin rule to JSON.
 */
#include "data/records/EventGenerationRequirement.h"

#include "engine/json/JsonMapper.h"

void EventProgressRequirement::Map(JsonMapper& m) {
    m("EventStage", EventStage);
    m("RelativeProgress", RelativeProgress);
    m("RelativeProgressEnd", RelativeProgressEnd);
}

void EventStartRequirement::Map(JsonMapper& m) {
    m("IsPaid", IsPaid);
    m("IsFree", IsFree);
    m("EnergyAmountMin", EnergyAmountMin);
    m("EnergyAmountMax", EnergyAmountMax);
}

void EventGenerationRequirement::Map(JsonMapper& m) {
    // The members' own defaults would shut players out, so reading first sets values that limit
    // nothing: progress up to 1, paid and free both allowed, and -1 for no energy bound.
    if (m.IsReading()) {
        EventRequirement = {.RelativeProgressEnd = 1};
        EventStartRequirement = {.IsPaid = true, .IsFree = true, .EnergyAmountMin = -1, .EnergyAmountMax = -1};
    }
    m("EventRequirement", EventRequirement);
    // Called directly, so these keys lie beside "EventRequirement" and not in an object of their
    // own.
    EventStartRequirement.Map(m);
}
