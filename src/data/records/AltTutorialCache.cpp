/*
 * Maps the progress through linear and conditional tutorials to JSON.
 */
#include "data/records/AltTutorialCache.h"

#include "engine/json/JsonMapper.h"

void ConditionalTutorialData::Map(JsonMapper& m) {
    m("Key", Key);
    m("StepId", StepId);
}

void AltTutorialCache::Map(JsonMapper& m) {
    m("Completed", Completed);
    m("TaskId", TaskId);
    // The key "StepId" carries the unlocked step; the field named StepId has no key here.
    m("StepId", UnlockedStepId);
    m("ConditionalTutorialsDone", ConditionalTutorialsDone);
    m("ConditionalSteps", ConditionalSteps);
}
