/*
 * Declares the menu's controller, which wires the buttons when its window is bound, refills the
 * rows at each opening, and passes a tap on to the orchestrator or the invites, both of them
 * injected.
 */
#pragma once

#include "shell/menu/MenuWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class IFriendInvites;
class IGiftInbox;
class UiOrchestrator;
struct RegisteredMenuEntry;

/// Most of the menu's entries open another window in its place.
class MenuController final : public WiredController<MenuViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MenuWindow; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void ShowPlayroom();

    void OpenEntry(const RegisteredMenuEntry& registered);

    Inject<UiOrchestrator> _orchestrator;
    Inject<IFriendInvites> _invites;
    Inject<IGiftInbox> _gifts;
};
