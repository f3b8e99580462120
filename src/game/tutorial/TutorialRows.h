#pragma once

#include "game/tutorial/TutorialStep.h"

/// A row of "AltBuilding/AltTutorialLinear". Every player walks these once, and a row's position is its task id.
struct TutorialLinear {
    int ID = 0;
    std::string Name;
    std::vector<TutorialStep> Steps;

    void Map(JsonMapper& m);
};

/// After a restart `None` begins again, and `Save` goes on where it stood.
NAMED_ENUM(ConditionalTutorialType, None = 0, Save);

/// A row of "AltBuilding/AltTutorialConditional".
struct TutorialConditional {
    int ID = 0;
    std::string Name;
    /// The lowest runs first, and none from 1000 on.
    int Priority = 0;
    TutorialUnlocked UnlockCondition;
    ConditionalTutorialType Type = ConditionalTutorialType::None;
    std::vector<TutorialStep> Steps;

    void Map(JsonMapper& m);
};

/// By `StepId`, not by position. Null when there is none.
const TutorialStep* FindTutorialStep(const std::vector<TutorialStep>& steps, int stepId);
