#pragma once

#include "tools/debug/DebugWindow.h"
#include "ui/windows/WiredController.h"

struct BuildInfo;
class CanvasReference;
class DebugController;
class Input;
class MainMechanicService;
class SignalBus;
class Templates;
class UiOrchestrator;

/// The small button that opens and closes the debug panel. Outside a development build it closes itself the moment
/// it is bound, so the panel cannot be opened. In a development build it also puts the main mechanic that the player's
/// A/B groups chose in the play screen's place, once the main scene is ready.
class ShowHideDebugController final : public WiredController<ShowHideDebugWindowViewData> {
public:
    static constexpr const char* EventToggleDebug = "TOGGLE";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ShowHideButton; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void MakePanel();
    void Toggle();
    void OpenMainMechanic();

    Inject<BuildInfo> _build;
    Inject<UiOrchestrator> _orchestrator;
    Inject<DebugController> _debug;
    Inject<CanvasReference> _canvas;
    Inject<Input> _input;
    Inject<SignalBus> _signal;
    Inject<MainMechanicService> _mechanic;
    Inject<Templates> _templates;
    ShowHideDebugWindowViewData _state;
};
