#pragma once

#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <optional>

class DataLoader;
class EventQueue;
class IClock;
class Library;
class Lifecycle;
class SignalBus;
struct LoadCompletedSignal;

/// Turns the device's focus changes into loads, saves and syncs. The start of the game counts as the first focus.
/// The game pauses when its window is minimised or closed, and while a full-screen ad covers it.
class ApplicationLifecycle final : public Owner, public IInitializable {
public:
    void Initialize() override;

    bool ServerFirstLoadWasFired = false;

private:
    enum class FirstSessionLoadState { None, WaitingForStartup, StartupLoad };

    void OnApplicationFocus(bool hasFocus);
    void FireOnPauseSignal(bool pausing);
    void ChangeLoadState();
    void OnLoadCompletedSignal(const LoadCompletedSignal& signal);
    void OnLowMemory();

    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<DataLoader> _dataLoader;
    Inject<Library> _library;
    Inject<Lifecycle> _device;
    Inject<IClock> _deviceClock;
    std::optional<DateTime> _timeOfLastPause;
    bool _hasFocus = true;
    FirstSessionLoadState _appLoadState = FirstSessionLoadState::StartupLoad;
};
