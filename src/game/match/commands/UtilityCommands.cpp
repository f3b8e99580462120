/*
 * Turns the UI root's touch blocker on or off, and does nothing if there is none.
 */
#include "game/match/commands/UtilityCommands.h"

#include "engine/di/Service.h"
#include "game/match/board/UiRoot.h"

REGISTER_SERVICE(UtilityCommands);

void UtilityCommands::BlockInput(bool state) {
    if (_uiRoot->TouchBlocker)
        _uiRoot->TouchBlocker->SetActive(state);
}
