/*
 * Declares the controller that rebuilds the tutorial overlay's data from the script on each
 * update. Initialize subscribes to the animation signals, OnWindowBound connects the buttons, and
 * OnUpdate runs UpdateState, which passes through FillState and SetPointer.
 */
#pragma once

#include "engine/di/Roles.h"
#include "game/tutorial/scripted/window/TutorialWindow.h"
#include "ui/windows/WiredController.h"

class Json;
class Library;
class MainMechanicService;
class PopupOrchestrator;
class Tutorial;

/// Draws, every frame, what the running subtask of the scripted tutorial asks for (`Tutorial::ViewData`).
class TutorialController final : public WiredController<TutorialWindowViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Tutorial; }
    void Initialize() override;
    void OnUpdate() override { UpdateState(); }
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnSpinAnimationChanged(const struct SpinAnimationSignal& signal);
    void OnCustomAnimationDone() { _animationPlaying = false; }
    void UpdateState();
    void FillState(const Json& subData);
    void SetPointer(const Json& pointer);

    Inject<Tutorial> _tutorial;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<Library> _data;
    Inject<PopupOrchestrator> _popupOrchestrator;
    /// While the building event runs, its tutorial moves the hand to "buildEventY".
    Inject<class IEventQueries> _events;

    // Kept between updates for two uses: UpdateState compares its spinner shade before the reset,
    // and OnWindowBound draws it in a new window.
    TutorialWindowViewData _state;
    bool _animationPlaying = false;
    TutorialPointerViewData _pointerView;
    // The last announced state of the spinner shade. It starts as true, like the default record,
    // so no signal goes out before a shade first appears.
    bool _grayoutDisabled = true;
};
