/*
 * Links a controller to its window and carries the window's opening and closing. Binding stores
 * the window, then lets the controller subscribe to its events. Close hands the work to the
 * window; once that is deactivated, its disable hook comes back through AnnounceClose, which tells
 * the controller and fires the signal.
 */
#include "ui/windows/WiredController.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "engine/system/IClock.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

// Out of line, so that each controller's own constructor only sets its tables.
WiredControllerBase::WiredControllerBase() = default;
WiredControllerBase::~WiredControllerBase() = default;

void WiredControllerBase::BindWindow(AWiredWindow& window) {
    Window = window;
    // Window is set first, because a subscription made in this hook goes through Bind, which uses
    // Window without a null check.
    OnWindowBound();
}

void WiredControllerBase::UnbindWindow() {
    if (Window)
        Window->EventDispatcher().ClearListeners();
}

void WiredControllerBase::Bind(UIEventFilter filter, EventDispatcherExtensions::FindData findData, OwnedCallee callee) {
    EventDispatcherExtensions::Subscribe(Window->EventDispatcher(), this, std::move(filter), findData,
                                         std::move(callee));
}

void WiredControllerBase::Open(const std::any& parameters) {
    if (!IsOpen())
        _events->Enqueue("window-opened", Window->Object().Name());
    // No time is later than this, so CanUnload stays false until Close sets a real deadline.
    _unloadAt = DateTime::MaxValue();
    Window->SetActive(true);
}

void WiredControllerBase::Close() {
    // A second Close during the animation would otherwise report "w-close" twice and push the
    // deadline back.
    if (Window && Window->IsClosing())
        return;
    if (IsOpen()) {
        _events->Enqueue("w-close", Window->Object().Name());
    } else {
        // No disable hook will announce this close.
        Log::Info("Was already clsoed.. {}", ToString(BlueprintType()));
        CloseCallback();
    }
    if (!Window)
        return;
    if (Window->CheckIfHasAnimator())
        Window->CloseWithAnimation();
    else
        Window->Close();
    constexpr double SecondsUntilUnloadable = 5;
    // Closed at 12:00:00, the window may unload just after 12:00:05, provided that SetCanUnload
    // allowed it.
    _unloadAt = _deviceClock->LocalNow().AddSeconds(SecondsUntilUnloadable);
}

void WiredControllerBase::Dismiss() {
    // Asked of the window's scene, because a controller may be older than the orchestrator.
    if (Window)
        Window->Object().OwningScene().Services().Resolve<UiOrchestrator>().CloseController(this);
}

Async<> WiredControllerBase::AnnounceClose(bool inNextFrame) {
    if (inNextFrame)
        co_await NextFrame();
    OnClose();
    CloseCallback();
}

void WiredControllerBase::CloseCallback() {
    _signal->Fire(ScreenChangedSignal{BlueprintType(), true});
}

bool WiredControllerBase::CanUnload(DateTime now) const {
    return _canBeUnloaded && Window && _unloadAt && now > *_unloadAt;
}
