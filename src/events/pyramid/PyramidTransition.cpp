/*
 * Switches between the regular machine and the pyramid behind a covering animation, and picks the
 * animation for each pyramid result. A toggle runs in fixed steps: lock the input, cover the
 * screen, go to the main section, swap the machines, uncover. Each step starts from the callback
 * of the one before, and a flag keeps a second toggle out until the frame after the swap.
 */
#include "events/pyramid/PyramidTransition.h"

#include "assets/game/ObjectStorageAddress.h"
#include "core/threading/AsyncProcessor.h"
#include "data/kinds/TlEventType.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/SidePanelTransformationController.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

class PyramidController;

REGISTER_SERVICE(PyramidTransition);

namespace {

bool HasThree(const SpinResult& spin, SpinResultType type) {
    return spin.First == type && spin.Second == type && spin.Third == type;
}

bool Shows(const SpinResult& spin, SpinResultType type) {
    return spin.First == type || spin.Second == type || spin.Third == type;
}

} // namespace

void PyramidTransition::Initialize() {
    _signals->Subscribe<PyramidSpinExecuted>(this, &PyramidTransition::OnPyramidSpin);
}

void PyramidTransition::TogglePyramid(std::function<void()> afterToggle) {
    // A call during a running toggle is dropped together with its callback, which is never run.
    if (_inProgress)
        return;
    _mutex->Acquire(LockName, LockSeconds);
    _inProgress = true;
    _afterToggle = std::move(afterToggle);
    _animations->Cover(ObjectStorageAddress::EventMain(TlEventType::Pyramid), [this] { OnCovered(); });
}

void PyramidTransition::OnCovered() {
    // The swap waits for the section change to report back, so it happens with the main section
    // open and the screen still covered.
    _orchestrator->GoToSection(SectionIndex::MainMechanic, SectionChangeType::Click, _screen->Type, {},
                               [this] { Swap(); });
}

void PyramidTransition::Swap() {
    // Read once before the swap, because the signal, the telemetry and the badges below must all
    // follow the same direction after the open machine has changed.
    const bool leaving = _orchestrator->IsEventSpinnerOpen();
    if (leaving)
        _mechanic->OpenAndClose<PyramidController>();
    else
        _mechanic->CloseAndOpen<PyramidController>();
    const SpinnerType now = leaving ? SpinnerType::Regular : SpinnerType::Pyramid;
    _signals->Fire(SpinnerSwitched{now});
    _telemetry->Enqueue(leaving ? "pyramid_close" : "pyramid_open");
    _sidePanel->SetPyramidBadges(!leaving);
    _animations->Uncover();
    if (_mutex->IsLocked())
        _mutex->Release();
    // The member is emptied before the call, so the callback runs once. A toggle asked for inside
    // it is ignored, since the flag is cleared only in the next frame.
    if (auto after = std::exchange(_afterToggle, nullptr))
        after();
    _async->DelayToNextFrame(this, [this] { _inProgress = false; });
}

// One mummy anywhere is enough, while cleo needs all three reels: Mummy Heart Spade is a jackpot,
// Cleo Cleo Heart is not.
bool PyramidTransition::IsJackpot(const SpinResult& reels) {
    return Shows(reels, SpinResultType::Mummy) || HasThree(reels, SpinResultType::Cleo);
}

bool PyramidTransition::PlaysAnimation(const SpinResult& reels) {
    using enum SpinResultType;
    // The last case takes one each of diamond, heart and spade in any order; a pair such as Heart
    // Heart Spade plays nothing.
    return IsJackpot(reels) || HasThree(reels, Diamond) || HasThree(reels, Heart) || HasThree(reels, Spade) ||
           HasThree(reels, BonusWheel) || (Shows(reels, Diamond) && Shows(reels, Heart) && Shows(reels, Spade));
}

void PyramidTransition::OnPyramidSpin(const PyramidSpinExecuted& spin) {
    if (spin.Type != SpinnerType::Pyramid)
        return;
    std::vector<SpinResultType> reels{spin.Result.First, spin.Result.Second, spin.Result.Third};
    // Tested before PlaysAnimation, which is also true for jackpots and would give them the
    // regular animation.
    if (IsJackpot(spin.Result))
        return _animations->PlayMachineWin(CustomAnimationType::PyramidJackpot, 3, std::move(reels));
    if (PlaysAnimation(spin.Result))
        return _animations->PlayMachineWin(CustomAnimationType::PyramidRegular, 1, std::move(reels));
    _animations->ResetMachineWins();
}
