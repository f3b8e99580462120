#pragma once

#include "ui/windows/WiredController.h"

class PopupOrchestrator;
class IScriptedTutorial;
struct UiBlueprintData;

/// Closes the popup on top when the dimmer behind it is tapped, if its kind allows that.
class PopupBackgroundController final : public WiredController<> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    void OnBackgroundClicked();

private:
    void OnWindowBound() override { On("CLOSE", &PopupBackgroundController::OnBackgroundClicked); }

    Inject<UiBlueprintData> _blueprintData;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<IScriptedTutorial> _tutorial;
};

class PopupBackgroundWindow final : public WiredWindow<PopupBackgroundController> {};
