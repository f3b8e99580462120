#pragma once

#include "engine/di/Inject.h"

#include <vector>

class Library;
struct EventConfig;
struct GameSettingsSettings;

/// How the configurations that come with the events replace rows of the reward and stage tables, for the rest of
/// the run.
class EventTablePatches {
public:
    void Apply(std::vector<EventConfig> configs);

private:
    void TryOverride(std::vector<EventConfig>& configs) const;

    Inject<Library> _library;
    Inject<GameSettingsSettings> _gameSettings;
};
