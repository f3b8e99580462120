#pragma once

#include "economy/records/SpinResult.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <functional>

class AllScreenAnimationsController;
class AsyncProcessor;
class EventQueue;
class InteractionMutex;
class MainMechanicService;
class SidePanelTransformationController;
class SignalBus;
class SlotSpinResults;
class UiOrchestrator;
struct CurrentScreenType;
struct PyramidSpinExecuted;

/// The way into the pyramid and out of it: a curtain falls, the main section comes to the front, the pyramid's
/// machine and the main mechanic trade places, and the curtain lifts. It also plays the full-screen animation of a
/// pyramid spin that wins.
class PyramidTransition final : public Owner, public IInitializable {
public:
    static constexpr const char* LockName = "Toggle-pyramid";
    static constexpr float LockSeconds = 30;

    void Initialize() override;

    /// Leaves the main mechanic for the pyramid, or the pyramid for the main mechanic; `afterToggle` runs once the
    /// screens have traded places. Nothing while a switch is under way.
    void TogglePyramid(std::function<void()> afterToggle = {});
    bool InProgress() const { return _inProgress; }
    /// The wins that the full-screen animation plays for: any mummy or three queens (the jackpot), three of a suit,
    /// one of each suit, or three wheels.
    static bool IsJackpot(const SpinResult& spin);
    static bool PlaysAnimation(const SpinResult& spin);

private:
    void OnCovered();
    void Swap();
    void OnPyramidSpin(const PyramidSpinExecuted& spin);

    Inject<AllScreenAnimationsController> _animations;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mechanic;
    Inject<SidePanelTransformationController> _sidePanel;
    Inject<SignalBus> _signals;
    Inject<EventQueue> _telemetry;
    Inject<AsyncProcessor> _async;
    Inject<CurrentScreenType> _screen;

    bool _inProgress = false;
    std::function<void()> _afterToggle;
};
