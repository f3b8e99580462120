#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "game/village/map/MapController.h"
#include "game/village/popups/VillageCompletedController.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

SCENARIO_COMMAND("set-village LEVEL UNIT ...") {
    // A unit is its level, with "d" after it when it is damaged: `set-village 4 2 2d 1`.
    Upgrades& village = *scenario.Get<Library>().Get<Upgrades>();
    village.VillageLevel = static_cast<int>(line.Integer(0));
    village.Units.clear();
    for (size_t index = 1; index < line.Count(); ++index) {
        std::string unit = line.Text(index);
        const bool damaged = !unit.empty() && unit.back() == 'd';
        if (damaged)
            unit.pop_back();
        village.Units.push_back({.Level = std::stoi(unit), .Damaged = damaged});
    }
}

SCENARIO_COMMAND("expect-village LEVEL UNITS") {
    const Upgrades& village = *scenario.Get<Library>().Get<Upgrades>();
    if (village.VillageLevel != line.Integer(0) || std::ssize(village.Units) != line.Integer(1))
        Fail("the village is {} with {} units", village.VillageLevel, village.Units.size());
}

SCENARIO_COMMAND("next-village") {
    // The move that the village-completed popup's button would start; as shipped the button only notes the press.
    scenario.Get<VillageCompletedController>().ProceedToNextVillage();
}

SCENARIO_COMMAND("village-count COUNT") {
    // How many villages the game cycles through; as shipped the setting is 0, which the map shows as one entry.
    scenario.Get<GameSettingsSettings>().LevelCount = static_cast<int>(line.Integer(0));
}

SCENARIO_COMMAND("open-village-map TO") {
    // The map unlocking the villages up to that one, which only the village's completion would ask for; as there, the
    // map closes when the unlocking has ended.
    auto animation = std::make_shared<MapController::AnimationData>();
    animation->To = static_cast<int>(line.Integer(0));
    UiOrchestrator* orchestrator = &scenario.Get<UiOrchestrator>();
    animation->AnimationDone = [orchestrator] { orchestrator->Close<MapController>(); };
    scenario.Get<UiOrchestrator>().Open<MapController>(animation);
}

SCENARIO_COMMAND("village-costs VILLAGE UNIT COST ...") {
    // What each step of the unit costs in that row of the village table, before the server's coefficient.
    const auto row = scenario.Get<Library>().Get<VillageConstData>(static_cast<int>(line.Integer(0)), false);
    const int64_t unit = line.Integer(1);
    if (!row || unit < 0 || unit >= std::ssize(row->Units))
        Fail("the village table has no unit {} in row {}", unit, line.Integer(0));
    std::vector<int64_t>& costs = row->Units[static_cast<size_t>(unit)].Costs;
    costs.clear();
    for (size_t index = 2; index < line.Count(); ++index)
        costs.push_back(line.Integer(index));
}

SCENARIO_COMMAND("expect-unit INDEX LEVEL") {
    const Upgrades& village = *scenario.Get<Library>().Get<Upgrades>();
    const int64_t index = line.Integer(0);
    if (index < 0 || index >= std::ssize(village.Units))
        Fail("the village has {} units", village.Units.size());
    if (const int level = village.Units[static_cast<size_t>(index)].Level; level != line.Integer(1))
        Fail("the unit is at level {}", level);
}
