#pragma once

#include "engine/scene/Child.h"
#include "shell/loading/LoadingTimer.h"

#include <exception>

class ABGroupService;
class AssetBundlePreloadService;
class BundleDecoder;
class Button;
class CheckNetworkStateService;
class ConfigManifestService;
class DataLoader;
class EventQueue;
class IClock;
class IFileSystem;
class IMainSceneOpener;
class Image;
class Label;
class Library;
class Lifecycle;
class MaintenanceRequiredController;
class MaintenanceRequiredView;
class NoNetworkDialog;
class PersistentFolder;
class RoutineRunner;
class SignalBus;
class Sprites;
struct BuildInfo;
struct LoadCompletedSignal;
struct MaintenanceRequiredSignal;
struct NetworkStateUpdatedSignal;

/// Runs the loading screen: it waits for the server's profile, preloads the first assets, and brings in the main
/// scene. The loads themselves are started by `ApplicationLifecycle`.
class MainSceneLoader final : public Component {
public:
    MainSceneLoader();

private:
    /// While the loading screen waits for the server and the first loads.
    static constexpr int WaitingDrawRate = 30;
    /// How long a start may take before it shows the loading screen.
    static constexpr double UnshownFor = 0.5;
    void Awake() override;
    void Start() override { StartLoading(); }
    void OnDestroy() override;

    Async<> StartLoading();
    Async<> Load();
    /// A load that threw would leave the loading screen up for good: the game stops, and says why.
    void FailLoading(const std::exception_ptr& error);
    void BeginPhase(std::string name, float progress);
    void ReserveDiskSpace();
    Async<> TimerTimeout(double seconds);
    Async<> ShowAfter(double seconds);
    Async<> LoadServerData();
    void ShowSlowNetwork();
    void ApplyAbTestSettings();
    Async<> PreloadResources();

    void OnRefreshCompleted(const LoadCompletedSignal& signal);
    void NetworkStateRefreshed(const NetworkStateUpdatedSignal& signal);
    void OnMaintenanceRequired(const MaintenanceRequiredSignal& signal);

    Inject<DataLoader> _dataLoader;
    Inject<AssetBundlePreloadService> _preload;
    Inject<SignalBus> _signal;
    Inject<CheckNetworkStateService> _networkCheck;
    Inject<RoutineRunner> _routineRunner;
    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;
    Inject<ConfigManifestService> _configManifest;
    Inject<ABGroupService> _abGroups;
    Inject<MaintenanceRequiredController> _maintenanceController;
    Inject<BuildInfo> _build;
    Inject<Sprites> _sprites;
    Inject<BundleDecoder> _decoder;
    Inject<Lifecycle> _device;
    Inject<IClock> _deviceClock;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<IMainSceneOpener> _mainScene;

    Child<Image> _progressBar;
    Child<Label> _playerIdText;
    Child<SceneObject> _slowNetwork;
    Child<NoNetworkDialog> _noNetworkDialog;
    Child<SceneObject> _maintenancePopup;
    Child<MaintenanceRequiredView> _maintenance;
    Child<Button> _updateButton;

    LoadingTimer _timer;
    bool _refreshCompleted = false;
    bool _networkAvailable = true;
    bool _slowConnectionEventSent = false;
};
