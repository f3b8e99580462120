#pragma once

#include "engine/base/TypeId.h"
#include "ui/windows/UiBlueprintType.h"

#include <any>
#include <vector>

/// An entry of the menu that a feature's window answers: a tap on it opens that window in the menu's place. The
/// feature files it beside its controller:
///
///     REGISTER_MENU_ENTRY(GiftsController, {.Event = "GIFTS", .Parameters = 0});
struct MenuEntry {
    /// The template's event of the entry's button.
    const char* Event = "";
    /// Handed to the window as it opens.
    std::any Parameters;
    /// The window opens over the menu, which stays.
    bool OverMenu = false;
};

struct RegisteredMenuEntry {
    TypeId Controller;
    MenuEntry Entry;
};

namespace MenuEntries {

void Add(RegisteredMenuEntry entry);
const std::vector<RegisteredMenuEntry>& All();

} // namespace MenuEntries

#define REGISTER_MENU_ENTRY(Controller, ...)                                                                           \
    RUN_AT_STARTUP(MenuEntries::Add({TypeId::Of<Controller>(), MenuEntry __VA_ARGS__}))

/// The friends' gifts, as the menu and the footer count them. The gifts window answers it.
class IGiftInbox {
public:
    virtual ~IGiftInbox() = default;
    /// The gifts that wait to be claimed, of every kind.
    virtual int GiftCount() = 0;
};

/// The menu's entry that invites friends. The invites answer it.
class IFriendInvites {
public:
    virtual ~IFriendInvites() = default;
    /// Opens the invite window that fits, in place of `opener`.
    virtual void OpenAndCloseController(UiBlueprintType opener) = 0;
};
