/*
 * Gives the hype popup its localized title when it opens, which is all the state that it has.
 */
#include "social/teams/chest/TeamChestHypeController.h"

#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamChestHypeController);
REGISTER_WINDOW_KIND(TeamChestHype, {.SubPopup = true});
REGISTER_COMPONENT(TeamChestHypeWindow);

void TeamChestHypeController::OnOpen() {
    SetState({.Title = Localize("TeamChest", "<#FFF800>", "<#FFFFFF>")});
}
