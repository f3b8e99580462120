/*
 * Reacts to focus changes: the first focus loads the device's copy and asks the server for a full
 * sync, and later ones are passed on as pauses and returns with the time spent away. Pauses are
 * announced once the first server load has completed, so until then a focus change neither saves
 * nor syncs through `DataLoader`.
 */
#include "net/lifecycle/ApplicationLifecycle.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/system/IClock.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(ApplicationLifecycle);

void ApplicationLifecycle::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &ApplicationLifecycle::OnLoadCompletedSignal);
    _signal->Subscribe<LoadingFromServerFull>(this, &ApplicationLifecycle::ChangeLoadState);
    _signal->Subscribe<LoadFromServerReceived>(this, &ApplicationLifecycle::ChangeLoadState);
    _device->LowMemory.Add(this, &ApplicationLifecycle::OnLowMemory);
    _device->FocusChanged.Add(this, &ApplicationLifecycle::OnApplicationFocus);
    // Comes after the subscriptions, so that signals fired during this first load find their
    // handlers.
    OnApplicationFocus(true);
}

void ApplicationLifecycle::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        _eventQueue->TimeOfLastGameplayUpdate = ServerTime::Now();
    else
        _eventQueue->UpdatePlayTime();

    if (hasFocus && !ServerTime::Initialized() && _appLoadState != FirstSessionLoadState::WaitingForStartup) {
        _dataLoader->LoadLocal();
        _dataLoader->LoadFromServer(SyncType::Full);
        // Stands in for a pause: if focus goes before the first server load completes and returns
        // after it, the time away is counted from here.
        _timeOfLastPause = _deviceClock->UtcNow();
        _hasFocus = true;
        return;
    }
    // Two causes may overlap, as when the window is minimised while an ad card covers the game: the game pauses at
    // the first and returns at the first return.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;

    _eventQueue->Enqueue("app-focused", hasFocus ? "True" : "False");
    if (ServerFirstLoadWasFired)
        FireOnPauseSignal(!hasFocus);
    // Comes after the pause signal, because the save it leads to reads the server time for its
    // stamps.
    if (!hasFocus && _dataLoader->SyncOnNextResume)
        ServerTime::Invalidate();
}

void ApplicationLifecycle::FireOnPauseSignal(bool pausing) {
    const DateTime now = _deviceClock->UtcNow();
    std::optional<TimeSpan> away;
    if (pausing) {
        _timeOfLastPause = now;
    } else {
        // Without a recorded pause the absence counts as the longest possible, which
        // `DataLoader::SyncAfter` answers with a full sync.
        away = _timeOfLastPause ? now - *_timeOfLastPause : TimeSpan::MaxValue();
        _timeOfLastPause.reset();
    }
    _signal->Fire(ApplicationPausingSignal{pausing, away});
    _dataLoader->OnApplicationPausing(pausing, away);
}

void ApplicationLifecycle::ChangeLoadState() {
    using enum FirstSessionLoadState;
    // Steps from `StartupLoad` to `WaitingForStartup` to `None` and stays there. The middle state
    // keeps a new focus from starting the load again.
    _appLoadState = _appLoadState == StartupLoad ? WaitingForStartup : None;
}

void ApplicationLifecycle::OnLoadCompletedSignal(const LoadCompletedSignal& signal) {
    if (signal.Type != LoadingType::ServerFirstLoad)
        return;
    ServerFirstLoadWasFired = true;
    _eventQueue->TimeOfLastGameplayUpdate = ServerTime::Now();
}

void ApplicationLifecycle::OnLowMemory() {
    if (const auto config = _library->Get<DynamicConfig>(); config && config->EnableExtensiveLogging)
        _eventQueue->Enqueue("memory-warning");
}
