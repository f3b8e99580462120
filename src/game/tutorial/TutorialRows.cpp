/*
 * Binds the tutorial rows to their JSON fields and looks up steps by id.
 */
#include "game/tutorial/TutorialRows.h"

#include "engine/json/JsonFields.h"

#include <algorithm>

JSON_FIELDS(TutorialLinear, ID, Name, Steps)
JSON_FIELDS(TutorialConditional, ID, Name, Priority, UnlockCondition, Type, Steps)

const TutorialStep* FindTutorialStep(const std::vector<TutorialStep>& steps, int stepId) {
    // The first match wins, and the pointer lasts only as long as `steps` is unchanged.
    const auto found = std::ranges::find(steps, stepId, &TutorialStep::StepId);
    return found == steps.end() ? nullptr : &*found;
}
