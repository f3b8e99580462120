/*
 * Runs the menu: features file their entries in a shared registry at startup, and binding the
 * window ties each entry's event to the window it opens. Opening the menu fills a fixed set of
 * rows, whose event names must match the bound ones for a tap to lead anywhere.
 */
#include "shell/menu/MenuController.h"

#include "shell/menu/MenuSources.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(MenuController);
REGISTER_WINDOW_KIND(MenuWindow, {.PopupRank = 125});

namespace MenuEntries {

namespace {

std::vector<RegisteredMenuEntry>& Entries() {
    // Built on first use, so a registration that runs at startup from another source file finds a
    // live list whatever the order.
    static std::vector<RegisteredMenuEntry> entries;
    return entries;
}

} // namespace

void Add(RegisteredMenuEntry entry) {
    Entries().push_back(std::move(entry));
}

const std::vector<RegisteredMenuEntry>& All() {
    return Entries();
}

} // namespace MenuEntries

void MenuController::OnWindowBound() {
    On("CLOSE", &MenuController::Dismiss);
    On("PLAYROOM", &MenuController::ShowPlayroom);
    On("INVITE FRIENDS", [this] { _invites->OpenAndCloseController(BlueprintType()); });
    // The handlers keep references into the registry's vector, so nothing may be added once a menu
    // is bound: growth would move the entries.
    for (const RegisteredMenuEntry& registered : MenuEntries::All())
        On(registered.Entry.Event, [this, &registered] { OpenEntry(registered); });
}

void MenuController::OpenEntry(const RegisteredMenuEntry& registered) {
    const MenuEntry& entry = registered.Entry;
    if (entry.OverMenu)
        _orchestrator->Open(registered.Controller, entry.Parameters);
    else
        _orchestrator->OpenAndClose(registered.Controller, TypeId::Of<MenuController>(), entry.Parameters);
}

void MenuController::OnOpen() {
    // Counted once per opening: 3 gifts give the badge "3", and 0 gives an empty text, which hides
    // it.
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
