/*
 * Turns a tap into a move to section 0, or ignores it while the mutex is locked.
 */
#include "shell/sidepanel/MultiplierViewDataHelper.h"

#include "engine/di/Service.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(MultiplierViewDataHelper);

void MultiplierViewDataHelper::OnClick() {
    if (!_mutex->IsLocked())
        _orchestrator->GoToSection(0, SectionChangeType::Click, UiBlueprintType::Header);
}
