/*
 * Replaces its own scene with the main one once the data load has completed: `Awake` listens for
 * the signal, and the coroutine that `Start` sets off polls a flag, loads, announces and unloads
 * in turn.
 */
#include "app/GameScenes.h"
#include "app/LifecycleSignals.h"
#include "data/DataLoader.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "net/telemetry/EventQueue.h"

class MainSceneLoader final : public Component {
    void Awake() override {
        _signal->Subscribe<LoadCompletedSignal>(this, [this] { _refreshCompleted = true; });
    }
    void Start() override { StartLoading(); }

    Async<> StartLoading() {
        co_await WaitUntil([this] { return _refreshCompleted; });
        if (_dataLoader->CanDoProfileDataAbChanges())
            _dataLoader->ApplyDefaultSaveValues();
        Scene& scene = Object().OwningScene();
        GameScenes::LoadMainScene(scene.Services());
        co_await DelayFrames(2);
        _signal->Fire<MainSceneReadySignal>();
        scene.OwningWorld().UnloadScene(scene);
        _events->Enqueue("LoadingFinished");
    }

    Inject<SignalBus> _signal;
    Inject<DataLoader> _dataLoader;
    Inject<EventQueue> _events;
    // Stays true once set, so a signal that comes before the wait begins is not lost.
    bool _refreshCompleted = false;
};

REGISTER_COMPONENT(MainSceneLoader);
