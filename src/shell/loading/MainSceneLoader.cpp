/*
 * Takes the game from its first frame to the main scene. Load runs the phases in order as one
 * coroutine, while the signal handlers set the flags that LoadServerData polls and switch the
 * notices on the loading screen. Work that must outlive the loading scene sits in free coroutines,
 * which take the project container and a copy of the timer instead of the component. An exception
 * that leaves Load ends in FailLoading, which stops the game; trouble with the disk reserve, the
 * configs or the preload is only reported, and the loading goes on.
 */
#include "shell/loading/MainSceneLoader.h"
#include "data/saving/SaveFileOperations.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "core/BuildInfo.h"
#include "core/extensions/StringExtensions.h"
#include "core/threading/RoutineRunner.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ABGroupService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/assets/Sprites.h"
#include "engine/async/Wait.h"
#include "engine/base/Faults.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"
#include "engine/system/IClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "net/profile/DataLoader.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/NetworkSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/loading/IMainSceneOpener.h"
#include "shell/loading/IStartupPurchases.h"
#include "shell/loading/NoNetworkDialog.h"
#include "shell/maintenance/MaintenanceRequiredController.h"

REGISTER_COMPONENT(MainSceneLoader);

namespace {

Async<> ResolveInAppPurchases(IStartupPurchases* store) {
    // No time limit is needed: this is the last step of ReportLoadingFinished, so nothing else
    // waits behind it.
    while (!store->StoreReady())
        co_await NextFrame();
    store->ResolvePendingTransactions();
}

/// In the frame after the loading screen's first, while the server answers; a failure waits for the scene's opening.
Async<> PrepareMainScene(IMainSceneOpener* opener, Container* project) {
    co_await NextFrame();
    try {
        opener->PrepareMainScene(*project);
    } catch (const std::exception&) {
        // Opening the scene meets it again, and stops the game with it.
    }
}

/// The last steps, which outlive the loading scene.
Async<> ReportLoadingFinished(Container* project, LoadingTimer timer) {
    // The main screen is up once a frame has drawn it, and a GPU that is still opening draws nothing.
    for (const IRenderer& renderer = project->Resolve<IRenderer>(); renderer.IsOpening();)
        co_await NextFrame();
    co_await NextFrame();
    timer.Done(project->Resolve<IClock>().UtcNow());
    // A start that lost focus reports the marker instead of its times, which would include the
    // time spent away. The timer is a copy made when this routine was started, so focus lost after
    // that does not count.
    const std::string times = timer.LostFocus ? "WAS_MINIMIZED" : timer.ToString();
    Log::Info("GAME_LOADED: {}", times);

    EventQueue& events = project->Resolve<EventQueue>();
    events.Enqueue("game-loaded", times);
    events.Enqueue("LoadingFinished");
    const auto stats = project->Resolve<Library>().Get<GameStats>();
    // The exchange clears the flag as it reads it, so a raid that was started and never finished
    // is reported once and not again from the same stats. The attack below works alike.
    if (std::exchange(stats->RaidStarted, false))
        events.Enqueue("raid-failed");
    if (std::exchange(stats->AttackStarted, false))
        events.Enqueue("attack-failed");
    project->Resolve<AssetBundlePreloadService>().LoadingFinished();
    // Once the main screen has shown: resolving saves the profile, which its first frame need not wait for.
    co_await ResolveInAppPurchases(&project->Resolve<IStartupPurchases>());
}

} // namespace

MainSceneLoader::MainSceneLoader()
    : _progressBar("Progress/Fill"),
      _playerIdText("PlayerId"),
      _slowNetwork("SlowNetwork"),
      _noNetworkDialog("NoNetwork"),
      _maintenancePopup("MaintenancePopup"),
      _maintenance("MaintenanceNotice"),
      _updateButton("UpdateButton") {}

void MainSceneLoader::Awake() {
    Log::SetEnabled(_build->KeepsLog);
    _updateButton->Clicked.Add(this, [this] { _maintenanceController->OnUpdatePressed(); });
    // LoadServerData waits on flags that only these handlers change, so the subscriptions have to
    // be in place before the wait.
    _signal->Subscribe<LoadCompletedSignal>(this, &MainSceneLoader::OnRefreshCompleted);
    _signal->Subscribe<NetworkStateUpdatedSignal>(this, &MainSceneLoader::NetworkStateRefreshed);
    _signal->Subscribe<MaintenanceRequiredSignal>(this, &MainSceneLoader::OnMaintenanceRequired);
    // The |= makes this stick: focus that comes back does not clear it.
    _device->FocusChanged.Add(this, [this](bool hasFocus) { _timer.LostFocus |= !hasFocus; });
}

void MainSceneLoader::OnDestroy() {
    // However the loading ended.
    _device->DrawRate = 0;
    _device->HidesFrames = false;
}

Async<> MainSceneLoader::StartLoading() {
    // Start does not await this coroutine, so an exception has no caller to reach and must be
    // caught here. The catch takes any type, not just std::exception.
    try {
        co_await Load();
    } catch (...) {
        FailLoading(std::current_exception());
    }
}

Async<> MainSceneLoader::Load() {
    ReserveDiskSpace();
    // Not awaited: the minute is counted beside the load and holds nothing up.
    TimerTimeout(60);
    // The server's answer and the loads move on a frame at a time: not every one of those frames is drawn.
    _device->DrawRate = WaitingDrawRate;
    // A quick start shows the main screen as its first picture, a slower one the loading screen in a moment.
    _device->HidesFrames = true;
    // Not awaited either. The picture appears at whichever comes first: this delay, the end of
    // Load or a failure.
    ShowAfter(UnshownFor);

    BeginPhase("SERVER", 0.1f);
    Container& project = Object().OwningScene().Services();
    // Started as a routine of its own, so that the preparation goes on while the next line waits
    // for the server.
    _routineRunner->StartRoutine(PrepareMainScene(_mainScene.Get(), &project));
    co_await LoadServerData();
    // This edits the test groups kept in the profile, so it has to follow the wait for the
    // server's data.
    ApplyAbTestSettings();

    _eventQueue->Enqueue("LoadingLoadAssets");
    BeginPhase("RESOURCES", 0.2f);
    // The main scene asks for most of them.
    _sprites->OpenAhead(*_decoder);
    co_await PreloadResources();

    BeginPhase("SCENE_LOAD", 0.6f);
    // The frames that follow make the main scene's pictures ready behind the loading screen, where it shows.
    _device->DrawRate = 0;
    Scene& loadingScene = Object().OwningScene();
    _mainScene->OpenMainScene(project);
    co_await DelayFrames(2);

    BeginPhase("SCENE_SETACTIVE", 0.9f);
    // Fired while the loading scene still exists and before its bar is full, so what the
    // subscribers do at once is done before that scene goes.
    _signal->Fire<MainSceneReadySignal>();
    _device->HidesFrames = false;
    _progressBar->SetFillAmount(1);
    loadingScene.OwningWorld().UnloadScene(loadingScene);
    // The routine gets the container by pointer and the timer by value, so its body needs nothing
    // from this component, whose scene has just been unloaded.
    _routineRunner->StartRoutine(ReportLoadingFinished(&project, _timer));
}

void MainSceneLoader::FailLoading(const std::exception_ptr& error) {
    // A load can fail within its first half second, while frames are still hidden, so drawing is
    // turned on before the failure is shown.
    _device->HidesFrames = false;
    const std::string what = Faults::Describe(error);
    Log::Error("The game cannot load: {}", what);
    // Only the event is cut to 1000 characters; the log and the failure message keep the whole
    // text.
    _eventQueue->Enqueue("loading-error", StringExtensions::TruncateLongString(what, 1000));
    _device->Fail(Format("The game cannot load: {}", what));
}

// The bar moves by fixed marks, not by measured progress: 0.1, 0.2, 0.3 inside PreloadResources,
// 0.6, 0.9 and at last 1. The name goes only to the timer, which closes its report with these
// phases.
void MainSceneLoader::BeginPhase(std::string name, float progress) {
    _progressBar->SetFillAmount(progress);
    _timer.RegisterPhaseStart(std::move(name), _deviceClock->UtcNow());
}

void MainSceneLoader::ReserveDiskSpace() {
    constexpr int ReserveBytes = 1'000'000;
    // A reserve that cannot be made is no reason to stop: the event is queued and the load
    // continues.
    if (const auto result =
            SaveFileOperations::TryReserveMemory(*_files, SaveFileOperations::ReservePath(*_folder), ReserveBytes);
        !result)
        _eventQueue->Enqueue("memory-reserve-failed", result.Message);
}

Async<> MainSceneLoader::ShowAfter(double seconds) {
    co_await Delay(seconds);
    _device->HidesFrames = false;
}

/// Only reports: the loading goes on.
Async<> MainSceneLoader::TimerTimeout(double seconds) {
    co_await Delay(seconds);
    _timer.Done(_deviceClock->UtcNow());
    _eventQueue->Enqueue("game-load-timeout", _timer.ToString());
    Log::Info("GAME_LOAD_TIMEOUT: {}", _timer.ToString());
}

Async<> MainSceneLoader::LoadServerData() {
    constexpr TimeSpan SlowThreshold = TimeSpan::FromSeconds(10);
    DateTime checkMark = _deviceClock->UtcNow();
    bool slowSent = false;
    bool noNetworkSent = false;

    // Only a completed load that did not come from the cache ends this loop; neither the slow
    // notice nor the offline dialog does.
    while (!_refreshCompleted) {
        // With the wait begun at 12:00:00, the first frame later than 12:00:10 shows the notice
        // and sends the event with 12:00:00. The mark then moves to that frame, so the notice is
        // tried again some ten seconds on, but the event is not repeated.
        if (const DateTime now = _deviceClock->UtcNow(); checkMark + SlowThreshold < now) {
            ShowSlowNetwork();
            if (!std::exchange(slowSent, true))
                _eventQueue->Enqueue("LoadingLongServerResponseTime", checkMark.ToIsoString());
            checkMark = now;
        }
        if (!_networkAvailable) {
            if (!std::exchange(noNetworkSent, true))
                _eventQueue->Enqueue("LoadingNetworkUnavailable");
            // Called every frame while offline, because the dialog's countdown advances only
            // through this call.
            _noNetworkDialog->UpdateNoNetworkDialog(_networkCheck->Retrying);
        }
        co_await NextFrame();
    }
}

void MainSceneLoader::ShowSlowNetwork() {
    // The offline dialog takes precedence over the slow notice. The caller tries again after each
    // threshold, so a return here only postpones the notice.
    if (_noNetworkDialog->Object().IsActiveSelf())
        return;
    _slowNetwork->SetActive(true);
    // Unlike slowSent in LoadServerData, which holds for the whole wait, this flag is cleared when
    // the network state changes, so the event can be sent once for each such spell.
    if (!std::exchange(_slowConnectionEventSent, true))
        _eventQueue->Enqueue("slow-connection-initial");
}

void MainSceneLoader::ApplyAbTestSettings() {
    const auto stats = _library->Get<GameStats>();
    const ConfigApplicationResult result = _configManifest->ApplyManifest(_configManifest->GetGroups());
    // The groups are applied only when the whole manifest succeeded; a single failure skips them
    // all.
    if (result.GetAllSuccess())
        _abGroups->Apply();
    else
        Log::Error("{}", result.GetReport());
    // Groups that failed are taken out of the player's list and the others stay: with A and B
    // listed and B failed, A remains.
    for (const auto& failure : result.FailureEntries)
        std::erase(stats->TestGroups, failure.Group);

    if (_dataLoader->CanDoProfileDataAbChanges())
        _dataLoader->ApplyDefaultSaveValues();
}

/// Whatever fails is reported, and the loading goes on without it.
Async<> MainSceneLoader::PreloadResources() {
    _progressBar->SetFillAmount(0.3f);
    std::string notLoaded;
    try {
        // The loader returns the names that did not load, so an empty result means success. For
        // "a" and "b" the text becomes "a,b,". If the loader throws, the text is still empty and
        // only the loading-error event is sent.
        for (const std::string& name : co_await _preload->OwnVillageFirstTimeLoader())
            notLoaded += name + ",";
    } catch (const std::exception& error) {
        _eventQueue->Enqueue("loading-error", StringExtensions::TruncateLongString(error.what(), 1000));
    }
    if (!notLoaded.empty()) {
        Log::Error("FAILED TO PRELOAD RESOURCES {}", notLoaded);
        _eventQueue->Enqueue("game-load-resource-timeout", notLoaded);
    }
}

void MainSceneLoader::OnRefreshCompleted(const LoadCompletedSignal& signal) {
    // The ID is shown as soon as there is a profile, even one from the cache, so a player stuck on
    // this screen can already read it.
    if (const auto me = _library->Get<MeUserData>())
        _playerIdText->SetText(me->UserId());
    // A cached profile does not end the wait, since LoadServerData is there for the server's
    // answer.
    if (signal.Type != LoadingType::Cache)
        _refreshCompleted = true;
}

void MainSceneLoader::NetworkStateRefreshed(const NetworkStateUpdatedSignal& signal) {
    // The exchange stores the new state and returns the old one, and an unchanged state ends here.
    // The flag starts as true, so a first signal that reports a network does nothing, while a
    // first one that reports none opens the dialog.
    if (std::exchange(_networkAvailable, signal.NetworkAvailable) == signal.NetworkAvailable)
        return;
    _noNetworkDialog->Object().SetActive(!_networkAvailable);
    // Hidden on a change in either direction: going offline puts the dialog in its place, and
    // coming back starts a new spell with its own event.
    _slowNetwork->SetActive(false);
    _slowConnectionEventSent = false;
    // The full sync needs both this screen's change to online and the signal's word that the
    // network was gone before.
    if (_networkAvailable && !signal.NetworkWasAvailablePreviously)
        _dataLoader->Sync(SyncType::Full, true);
}

void MainSceneLoader::OnMaintenanceRequired(const MaintenanceRequiredSignal& signal) {
    _maintenancePopup->SetActive(true);
    // The text comes from the same method that fills the maintenance window, so both places word
    // it alike, but the controller's window is not opened from here.
    _maintenance->SetState(_maintenanceController->GetMaintenanceView({}, signal.Parameters));
}
