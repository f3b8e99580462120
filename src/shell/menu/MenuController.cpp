#include "shell/menu/MenuController.h"

#include "shell/sections/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

class GiftsController;
class LeaderboardController;
class MyFriendsController;
class SettingsController;
class SupportController;
class VillageNewsController;

REGISTER_SERVICE(MenuController);

template <class TController>
void MenuController::ReplaceOn(const char* event, std::any parameters) {
    On(event, [this, parameters] { _orchestrator->OpenAndClose<TController, MenuController>(parameters); });
}

void MenuController::OnWindowBound() {
    constexpr bool ReturnsToMenu = true;
    On("CLOSE", &MenuController::Dismiss);
    ReplaceOn<VillageNewsController>("VILLAGE NEWS");
    ReplaceOn<GiftsController>("GIFTS", 0);
    On("PLAYROOM", &MenuController::ShowPlayroom);
    // TODO(friends): "INVITE FRIENDS" calls InviteFriendsService::OpenAndCloseController(MenuWindow)
    ReplaceOn<MyFriendsController>("MANAGE FRIENDS");
    ReplaceOn<SettingsController>("SETTINGS", ReturnsToMenu);
    On("SUPPORT", [this] { _orchestrator->Open<SupportController>(); });
    ReplaceOn<LeaderboardController>("LEADERBOARD");
}

void MenuController::OnOpen() {
    // TODO(settings): a second entry, "SUPPORT", once there is a support window; its row waits in the template
    SetState({.MenuStates = {{.EventId = "SETTINGS"}}});
}

void MenuController::ShowPlayroom() {
    _orchestrator->GoToSection(SectionIndex::Playroom, SectionChangeType::Click, BlueprintType());
    Dismiss();
}
