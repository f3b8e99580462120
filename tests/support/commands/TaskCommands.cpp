/*
 * Opens the Tasks window for the current chapter, or with 0 when there is none, and waits for it.
 */
#include "game/altbuilding/services/ChapterService.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

SCENARIO_COMMAND("open-tasks") {
    const int chapter = scenario.Get<ChapterService>().GetCurrentChapter().value_or(0);
    scenario.Get<UiOrchestrator>().Open(UiBlueprintType::Tasks, chapter);
    scenario.Run("wait-window Tasks");
}
