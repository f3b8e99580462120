/*
 * Maps a stage address and a slice of its progress to JSON.
 */
#include "data/records/EventStageSlice.h"

#include "engine/json/JsonMapper.h"

void EventStageAddress::Map(JsonMapper& m) {
    m("Type", Type);
    m("Stage", Stage);
}

void EventStageSlice::Map(JsonMapper& m) {
    m("Address", Address);
    m("Start", Start);
    m("End", End);
}
