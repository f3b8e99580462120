#include "tests/support/GameRig.h"

#include "app/GameScenes.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentSignals.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/PairtileCache.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "game/match/PairtileService.h"
#include "game/tutorial/TutorialRows.h"
#include "net/telemetry/TelemetryJournal.h"
#include "server/LocalServer.h"
#include "shell/history/PopupHistory.h"
#include "tests/support/TestServer.h"
#include "ui/windows/WiredExtensions.h"

GameRig::GameRig(int screenWidth) : TestRig(screenWidth) {}

GameRig::~GameRig() {
    ShutDown();
}

void GameRig::Start() {
    Launch();
    FinishLoading();
}

void GameRig::Launch() {
    if (FindScene(GameScenes::Loading) || FindScene(GameScenes::Main))
        Fail("the game is running already");
    TheEngine().Services().BindType<TelemetryJournal>();
    if (ServerInDataFolder)
        Device().Server().KeepDatabaseIn(server::LocalServer::ReadyGameDatabase(Device().Folder()));
    TheEngine().Start(std::make_unique<Game>(Options));
    if (!IsNewPlayer)
        Get<SignalBus>().Subscribe<LoadCompletedSignal>(&_listener,
                                                        [this] { SkipFirstMinutes(Services(), SkipsTutorial); });
    if (!IsNewPlayer && SkipsTutorial)
        Get<SignalBus>().Subscribe<TournamentProgressedSignal>(&_listener, [this] { HeardOfTournaments(Services()); });
}

void GameRig::SkipFirstMinutes(Container& project, bool skipsTutorial) {
    const Library& library = project.Resolve<Library>();
    if (const auto progress = library.Get<PairtileCache>(); progress && progress->Level == 1)
        progress->Level = project.Resolve<PairtileService>().INTRO_LEVELS + 1;
    const auto profile = library.Get<ProfileData>();
    if (!skipsTutorial || !profile || !profile->AltBuildingData)
        return;
    AltTutorialCache& tutorial = profile->AltBuildingData->Tutorial;
    tutorial = {.Completed = true};
    for (const auto& conditional : library.GetAll<TutorialConditional, std::string>())
        tutorial.ConditionalTutorialsDone.push_back(conditional->Name);
}

void GameRig::HeardOfTournaments(Container& project) {
    const Library& library = project.Resolve<Library>();
    const auto history = library.Get<PopupHistory>();
    const auto cache = library.Get<TournamentCacheData>();
    if (!history || !cache || !cache->ActiveTournament.IsValid())
        return;
    TournamentProgress& active = cache->ActiveTournament;
    active.LeaderboardSeen = active.BonusBarSeen = true;
    active.BonusPointsDisplay = active.BonusPoints;
    const PopupHistoryTarget target = PopupHistoryTarget::TournamentStart(cache->ActiveTournament.Identifier);
    const auto seen = std::ranges::find(history->HistoryDatas, target, [](const auto& entry) { return entry->Target; });
    if (seen == history->HistoryDatas.end())
        history->HistoryDatas.push_back(std::make_shared<PopupHistoryData>(
            PopupHistoryData{.Target = target, .Information = {.ShowInfo = PopupShowInfo::Show}}));
    else if ((*seen)->Information.ShowInfo == PopupShowInfo::NonExisting)
        (*seen)->Information.ShowInfo = PopupShowInfo::Show;
}

bool GameRig::IsLoaded() const {
    return FindScene(GameScenes::Main) && !FindScene(GameScenes::Loading);
}

void GameRig::FinishLoading(float timeout) {
    if (!RunUntil([this] { return IsLoaded(); }, timeout))
        Fail("the game did not load within {} seconds", timeout);
    Frames();
}

void GameRig::Quit() {
    TheEngine().Close();
    Kill();
}

void GameRig::Kill() {
    Reboot();
    if (ServerInDataFolder)
        Device().Server().CloseDatabase();
}

void GameRig::Restart() {
    Quit();
    Start();
}

void GameRig::Away(double seconds) {
    TheEngine().SetFocus(false);
    Device().Clock().Advance(TimeSpan::FromSeconds(seconds));
    TheEngine().SetFocus(true);
    Frames(10);
}

std::vector<Json> GameRig::Events(std::string_view name) const {
    std::vector<Json> values;
    for (const auto& event : Get<TelemetryJournal>().Entries)
        if (event.Key == name)
            values.push_back(event.Data);
    return values;
}

std::vector<UiBlueprintType> GameRig::OpenWindows() const {
    std::vector<UiBlueprintType> open;
    for (const auto& controller : Services().ResolveAll<IWiredController>())
        if (controller->IsOpen() && controller->BlueprintType() != UiBlueprintType::None)
            open.push_back(controller->BlueprintType());
    return open;
}

bool GameRig::IsOpen(UiBlueprintType window) const {
    const auto* controller = WiredExtensions::GetByType(Services().ResolveAll<IWiredController>(), window);
    return controller && controller->IsOpen();
}

int64_t GameRig::Balance(CurrencyType type) const {
    return Get<PlayerCurrencyService>().GetCount(type);
}

void GameRig::Give(CurrencyType type, int64_t amount) {
    const CurrencyOperation operation{{"test"}, {type, std::abs(amount)}};
    PlayerCurrencyService& currencies = Get<PlayerCurrencyService>();
    if (!(amount < 0 ? currencies.TryWithdraw(operation) : currencies.TryDeposit(operation)))
        Fail("the wallet refused {} {}", amount, ToString(type));
}

Scene& GameRig::CurrentScene() const {
    for (const char* name : {GameScenes::Main, GameScenes::Loading})
        if (Scene* scene = FindScene(name))
            return *scene;
    return TestRig::CurrentScene();
}

Scene* GameRig::FindScene(std::string_view name) const {
    return TheEngine().Get<World>().FindScene(name);
}
