#include "shell/menu/MenuController.h"

#include "shell/menu/MenuSources.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class GiftsController;
class LeaderboardController;
class MyFriendsController;
class SettingsController;
class SupportController;
class VillageNewsController;

REGISTER_SERVICE(MenuController);
REGISTER_WINDOW_KIND(MenuWindow, {.PopupRank = 125});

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
    On("INVITE FRIENDS", [this] { _invites->OpenAndCloseController(BlueprintType()); });
    ReplaceOn<MyFriendsController>("MANAGE FRIENDS");
    ReplaceOn<SettingsController>("SETTINGS", ReturnsToMenu);
    On("SUPPORT", [this] { _orchestrator->Open<SupportController>(); });
    ReplaceOn<LeaderboardController>("LEADERBOARD");
}

void MenuController::OnOpen() {
    const int gifts = _gifts->GiftCount();
    SetState({.MenuStates = {{.EventId = "INVITE FRIENDS"},
                             {.EventId = "GIFTS", .NotificationText = gifts > 0 ? std::to_string(gifts) : ""},
                             {.EventId = "MANAGE FRIENDS"},
                             {.EventId = "SETTINGS"},
                             {.EventId = "SUPPORT"}}});
}

void MenuController::ShowPlayroom() {
    _orchestrator->GoToSection(SectionIndex::Playroom, SectionChangeType::Click, BlueprintType());
    Dismiss();
}
