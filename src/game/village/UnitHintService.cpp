/*
 * Finds the hint text for a unit's step and keeps it until it is hidden.
 */
#include "game/village/UnitHintService.h"

#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "economy/settings/GameSettings.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(UnitHintService);

std::string UnitHintService::GetUnitHint(int unitId, int unitLevel) const {
    const auto upgrades = _library->Get<Upgrades>();
    int village = upgrades ? upgrades->VillageLevel : 0;
    // With a LevelCount of 40, village 43 uses the hints of village 3. The check also avoids a
    // division by zero.
    if (_settings->LevelCount > 0)
        village %= _settings->LevelCount;
    return Format("Village{}Unit{}Hint{}", village, unitId, unitLevel);
}

void UnitHintService::ActivateHint(int unitID, int unitLevel) {
    const std::string key = GetUnitHint(unitID, unitLevel);
    const std::string text = Localization::Instance().GetValue(key);
    // A text equal to its key counts as missing, and a hint already on show then stays.
    if (text.empty() || text == key)
        return;
    CurrentHint = text;
    HintActive = true;
}

void UnitHintService::HideHint() {
    if (!HintActive)
        return;
    HintActive = false;
    CurrentHint.clear();
}
