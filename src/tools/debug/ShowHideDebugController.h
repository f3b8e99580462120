#pragma once

#include "tools/debug/DebugWindow.h"
#include "ui/windows/WiredController.h"

struct BuildInfo;
class CanvasReference;
class DebugController;
class Input;
class UiOrchestrator;

/// The small button that opens and closes the debug panel. Outside a development build it closes itself the moment
/// it is bound, so the panel cannot be opened.
class ShowHideDebugController final : public WiredController<ShowHideDebugWindowViewData> {
public:
    static constexpr const char* EventToggleDebug = "TOGGLE";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ShowHideButton; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void Toggle();

    Inject<BuildInfo> _build;
    Inject<UiOrchestrator> _orchestrator;
    Inject<DebugController> _debug;
    Inject<CanvasReference> _canvas;
    Inject<Input> _input;
    ShowHideDebugWindowViewData _state;
};
