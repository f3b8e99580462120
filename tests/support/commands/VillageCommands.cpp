#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "game/village/popups/VillageCompletedController.h"
#include "tests/support/Scenario.h"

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
