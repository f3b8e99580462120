#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// The saved step of one conditional tutorial.
struct ConditionalTutorialData {
    std::string Key;
    int StepId = 0;

    void Map(JsonMapper& m);
};

/// The player's progress through the building tutorials.
struct AltTutorialCache {
    /// All linear tutorials are done.
    bool Completed = false;
    int TaskId = 0;
    /// Not saved: the game resumes at `UnlockedStepId`.
    int StepId = 0;
    int UnlockedStepId = 0;
    std::vector<std::string> ConditionalTutorialsDone;
    std::vector<ConditionalTutorialData> ConditionalSteps;

    void Map(JsonMapper& m);
};
