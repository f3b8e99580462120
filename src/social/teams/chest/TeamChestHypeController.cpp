#include "social/teams/chest/TeamChestHypeController.h"

#include "ui/localization/Localization.h"

REGISTER_SERVICE(TeamChestHypeController);
REGISTER_COMPONENT(TeamChestHypeWindow);

void TeamChestHypeController::OnOpen() {
    SetState({.Title = Localize("TeamChest", "<#FFF800>", "<#FFFFFF>")});
}
