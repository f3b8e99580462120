#pragma once

#include <string>

/// A linear step has become current. This comes before the `TutorialStepCompleted` of the one before it.
struct TutorialStepStarted {
    std::string StepKey;
};

/// For linear steps only.
struct TutorialStepCompleted {
    std::string StepKey;
};

/// The player's own action is about to complete a step.
struct AltTutorialStepCompletedManually {
    std::string StepKey;
};

/// The last linear tutorial has ended.
struct TutorialFinishedSignal {};
