#pragma once

#include "engine/di/Inject.h"

#include <string>

class Library;
struct GameSettingsSettings;

/// The text that belongs to the unit step just built or tapped.
class UnitHintService final {
public:
    std::string CurrentHint;
    bool HintActive = false;

    /// "Village3Unit2Hint1" for unit 2 of village 3 at level 1, the village wrapped to the table's.
    std::string GetUnitHint(int unitId, int unitLevel) const;
    void ActivateHint(int unitID, int unitLevel);
    void HideHint();

private:
    Inject<Library> _library;
    Inject<GameSettingsSettings> _settings;
};
