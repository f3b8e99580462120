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

/// A button that a scripted tutorial waits for was pressed: a tutorial window's button, with its script's callback,
/// or a feature's own, such as "buildStart".
struct PressedButtonSignal {
    std::string Button;
};

/// The card dealer has dealt the triple that the running subtask explains.
struct TutorialHintButtonSignal {};

/// The scripted tutorial's shade over the spinner came or went.
struct TutorialGrayoutChanged {
    bool On = false;
};
