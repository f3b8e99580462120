#pragma once

#include "tools/debug/DebugWindow.h"
#include "ui/windows/WiredController.h"

#include <cstdint>

class AltBuildingController;
class BoardGameEventService;
class CollectibleMapController;
class CollectiblesService;
class DailySpinHelper;
class MainMechanicService;
class PairtileService;
class SlotSpinResultDealer;
class VillageController;
struct ClearDataResponse;
struct OwnServerEvents;
class ConnectionService;
enum class CurrencyType : int;
class DataLoader;
class TelemetryBatches;
class EventService;
class IFileSystem;
class IServer;
class Json;
class Library;
class Lifecycle;
class PersistentFolder;
class PlayerCurrencyService;
class PlayerExperienceService;
class Preferences;
class RequestModifier;
class SignalBus;
class TeamHubCalls;
class TeamsService;
class VipExperienceService;
struct AdServiceSettings;
class AlertController;
class AutomationService;
class ChapterService;
class AchievementService;
class AltTaskService;
class AsyncProcessor;
class Random;
class StoryService;
class IAdsMediation;
class Server;
class ShareHandler;
class SidePanelTransformationController;
class SocialService;
class ToolboxService;
class UiOrchestrator;
class World;
struct MemoryFigures;
struct ReelSoundSwitch;
struct BuildInfo;
struct EventSwitch;

/// The development build's cheat panel: four pages of entries, each of which sends one event that a handler here
/// turns into a change of the saved profile or a call to a service.
class DebugController final : public WiredController<DebugWindowViewData> {
public:
    static constexpr int PageCount = 4;

    /// The old looping reel sound in place of the ticks.
    bool SoundOld = false;
    bool DebugGrid = false;

    DebugController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Debug; }
    void OnUpdate() override { SetState(_state); }

    int PageIndex() const { return _pageIndex; }
    const DebugWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    void PrevPage() { ShowPage(_pageIndex - 1); }
    void NextPage() { ShowPage(_pageIndex + 1); }
    void ShowPage(int page);

    // The currency page: each entry overwrites a balance of the wallet as it is typed.
    void SubscribeCurrencyPage();
    /// The fields of the balances, the groups and the spins show them as the panel opens, beneath what is typed.
    void ShowCurrentValues();
    void SetTickets(const std::string& text);
    void SetGems(const std::string& text);
    void SetRolls(const std::string& text);
    void SetBuildTokens(const std::string& text);
    void SetGoldBars(const std::string& text);
    void SetPlayerExperience(const std::string& text);
    void SetCounter(int& field, CurrencyType type, const std::string& text);
    void DepositGoods(const DebugMultipleInputViewData& data);
    void SetSupplies(const DebugMultipleInputViewData& data);
    void DepositVip(const DebugInputButtonViewData& data);

    // The profile and progress page: a timed event planted in every later profile answer, and the player's wipe.
    void SubscribeActivatePage();
    /// False, and nothing planted, when a field does not parse or the type is 0.
    bool StartEvent(const DebugEventViewData& data);
    void PlantEvent(Json row, bool deleteOthers);
    void OnEventLoaded();
    /// In a development build the timed events run from now on, and on after a restart with the planted events.
    void KeepEventsOn();
    void ClearData();
    /// Puts the player into these groups on the server, which keeps them, and loads the profile again.
    void SetGroups(const std::string& names);
    void OnGroupsSet(const ClearDataResponse& answer);
    void DisconnectAndDelete();
    void OnDataCleared(const ClearDataResponse& answer);
    void OnClearFailed();
    void ResumeSaving();
    // The same page's cheats of progress.
    void SubscribeProgressPage();

    // The tools page.
    void SubscribeToolsPage();
    void InviteToTeam();
    /// The player's ad audiences and the textures' memory, as the panel opens.
    void FillInformation();
    /// The asset loaders' requests, the latest stage first.
    std::vector<AssetBundleLoadingElementViewData> DownloadList() const;

    // The story and task page.
    void SubscribeStoryPage();
    void PlayTaskStory(const DebugStoryViewData& data);
    void PlayCustomStory(const DebugCustomStoryViewData& data);
    /// Every task and chapter of the tables under the chapter filter, each chapter's heading first.
    std::vector<std::shared_ptr<DebugTaskItemViewData>> BuildTaskList() const;
    void ApplyOption(const DebugTaskItemViewOption& option);
    void FlipDamage(const DebugTaskItemViewData& row);
    /// Takes the row's chapter back, then completes its tasks up to the row, the row itself if `including`.
    void CompleteUpTo(const DebugTaskItemViewData& row, bool including);
    /// False when the chapter could not be made.
    bool UnlockChapter(int chapter);
    void RefreshChapterRows(int chapter);
    void QueueAchievementRepair();
    void RepairAchievements();
    std::vector<std::shared_ptr<DebugTaskItemViewData>>& Rows();

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<RequestModifier> _requests;
    Inject<EventService> _events;
    Inject<DataLoader> _dataLoader;
    Inject<TelemetryBatches> _telemetry;
    Inject<TeamsService> _teams;
    Inject<TeamHubCalls> _teamCalls;
    Inject<ConnectionService> _connection;
    Inject<IServer> _server;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<Preferences> _preferences;
    Inject<Lifecycle> _lifecycle;
    Inject<BoardGameEventService> _boardGame;
    Inject<PairtileService> _pairtile;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<MainMechanicService> _mechanic;
    Inject<DailySpinHelper> _dailySpin;
    Inject<CollectibleMapController> _collectibleMap;
    Inject<CollectiblesService> _collectibles;
    Inject<VillageController> _village;
    Inject<PlayerCurrencyService> _currency;
    Inject<PlayerExperienceService> _experience;
    Inject<VipExperienceService> _vip;
    Inject<AltBuildingController> _altBuilding;
    Inject<SocialService> _social;
    Inject<SidePanelTransformationController> _sidePanel;
    Inject<ShareHandler> _share;
    Inject<IAdsMediation> _mediation;
    Inject<Server> _requestServer;
    Inject<AutomationService> _automation;
    Inject<ToolboxService> _toolboxes;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertController> _alerts;
    Inject<World> _world;
    Inject<MemoryFigures> _memory;
    Inject<AdServiceSettings> _adSettings;
    Inject<ReelSoundSwitch> _reelSound;
    Inject<BuildInfo> _build;
    Inject<EventSwitch> _eventSwitch;
    InjectOptional<OwnServerEvents> _ownServer;
    Inject<StoryService> _story;
    Inject<ChapterService> _chapters;
    Inject<AltTaskService> _tasks;
    Inject<AchievementService> _achievements;
    Inject<AsyncProcessor> _async;
    Inject<Random> _random;

    int _pageIndex = 0;
    DebugWindowViewData _state;
    bool _waitingForLoad = false;
    bool _deleteOtherEvents = false;
    int _eventIdentifier = 1;
    /// The user id typed for a team invite.
    std::string _userId;
    /// The chapter that the task editor lists, or 0 for all.
    int _chapterChoosed = 0;
    int64_t _lastFrameTaskAchievementsFixed = -1;
};
