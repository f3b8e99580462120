/*
 * Maps a point-target spin rule to JSON.
 */
#include "data/records/EventPointTargetSpinConfig.h"

#include "engine/json/JsonMapper.h"

void EventPointTargetSpinConfig::ConfigData::Map(JsonMapper& m) {
    // Reading discards the former values first, so missing keys give a batch of 6, 10 spins
    // between triple points, and 0 for both size bounds.
    if (m.IsReading())
        *this = {.RecommendedBatchSize = 6, .SpinsBetweenTriplePoints = 10};
    m("MinBatchSize", MinBatchSize);
    m("MaxBatchSize", MaxBatchSize);
    m("RecommendedBatchSize", RecommendedBatchSize);
    m("SpinsBetweenTriplePoints", SpinsBetweenTriplePoints);
}

void EventPointTargetSpinConfig::Map(JsonMapper& m) {
    m("Config", Config);
    m("Requirement", Requirement);
}
