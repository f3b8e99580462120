/*
 * Plays the loading of the game from launch to main screen, with slow, refused, interrupted and
 * broken starts among the cases. Launch only begins a start, so a test can subscribe or disturb
 * the server before FinishLoading carries it through, while Start is used where the loading itself
 * is not watched. Quit, Kill and Restart lead to a further run on the same device, which shows
 * what the earlier one kept.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"
#include "engine/ui/Image.h"
#include "net/profile/DataLoader.h"
#include "platform/login/LoopbackFacebookLogin.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using LoadingTest = UnstartedGameTest;

TEST_F(LoadingTest, TheBarOnlyGrowsAndTheFourPhasesAreReported) {
    Launch();
    const Ref<Image> bar = Find<Image>("Progress/Fill");
    std::vector<float> shown;
    Get<World>().Rendering.Add(this, [&] {
        // The bar is checked at each frame, as the loading screen may be gone while frames are
        // still drawn.
        if (bar)
            shown.push_back(bar->FillAmount());
    });
    FinishLoading();

    EXPECT_EQ(shown.front(), 0.1f);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_THAT(
        Events("game-loaded").at(0).TryString(),
        testing::MatchesRegex(R"(\[SERVER:[0-9.]+, RESOURCES:[0-9.]+, SCENE_LOAD:[0-9.]+, SCENE_SETACTIVE:[0-9.]+\])"));
    EXPECT_EQ(Events("LoadingFinished").size(), 1u);
    EXPECT_EQ(Get<Lifecycle>().TargetFrameRate, 60);
}

TEST_F(LoadingTest, AReturningPlayerHearsTheSignalsInOrderAndIsToldOfInterruptedFights) {
    Start();
    // Leaves a raid marked as begun when the game quits. The next launch has to report it as
    // failed once and clear the mark, and must report no attack, since none was marked.
    Get<Library>().Get<GameStats>()->RaidStarted = true;
    Quit();

    Launch();
    // The listeners are added between Launch and FinishLoading; added later, they would miss the
    // first signals.
    std::vector<std::string> heard;
    SignalBus& signals = Get<SignalBus>();
    signals.Subscribe<LoadCompletedSignal>(this, [&](const auto& load) { heard.push_back(ToString(load.Type)); });
    signals.Subscribe<MainSceneReadySignal>(this, [&] { heard.push_back("Ready"); });
    signals.Subscribe<LoggedInGameSignal>(this, [&] { heard.push_back("LoggedIn"); });
    FinishLoading();
    Seconds(1);

    EXPECT_THAT(heard, ElementsAre("ServerFirstLoad", "Cache", "Ready", "LoggedIn"));
    EXPECT_EQ(Events("raid-failed").size(), 1u);
    EXPECT_TRUE(Events("attack-failed").empty());
    EXPECT_FALSE(Get<Library>().Get<GameStats>()->RaidStarted);
    EXPECT_EQ(Get<Library>().Get<GameStats>()->Sessions, 2);
}

// Frames stay hidden while a start may still be quick. With the profile delayed by 2 seconds, they
// are shown by 0.6 seconds although the load has not finished.
TEST_F(LoadingTest, AQuickStartShowsTheMainScreenFirstAndASlowOneTheLoadingScreenInAMoment) {
    Launch();
    Frames();
    EXPECT_TRUE(Get<Lifecycle>().HidesFrames);
    FinishLoading();
    EXPECT_FALSE(Get<Lifecycle>().HidesFrames);

    Quit();
    Device().Server().Delay(2, "/profiles/");
    Launch();
    // Counted afresh after the second launch, so that the first launch's event cannot pass for
    // this one.
    const size_t loaded = Events("game-loaded").size();
    Frames();
    EXPECT_TRUE(Get<Lifecycle>().HidesFrames);
    Seconds(0.6f);
    EXPECT_FALSE(Get<Lifecycle>().HidesFrames);
    EXPECT_EQ(Events("game-loaded").size(), loaded);
    FinishLoading();
    EXPECT_EQ(Events("game-loaded").size(), loaded + 1);
}

TEST_F(LoadingTest, MinimisingWhileItLoadsIsNoPause) {
    Device().Server().Delay(1, "/profiles/");
    Launch();
    Get<SignalBus>().Subscribe<ApplicationPausingSignal>(this, [] { ADD_FAILURE(); });
    Frames();
    // The absence falls within the delayed load, so the focus events are sent but no pausing
    // signal may be. The load event then carries the mark of the interruption in place of the four
    // timings.
    Away(2);
    FinishLoading();

    EXPECT_THAT(Events("app-focused"), ElementsAre(Json("False"), Json("True")));
    EXPECT_THAT(Events("game-loaded"), ElementsAre(Json("WAS_MINIMIZED")));
}

TEST_F(LoadingTest, TheStartingValuesArriveOnceEvenIfTheFirstStartIsCutShort) {
    Launch();
    // Stops at the moment when a profile has been sent but the starting values have not arrived,
    // which the balance of 0 confirms.
    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/profiles/").empty(); }));
    ASSERT_EQ(Balance(CurrencyType::Undo), 0);
    Kill();

    Start();
    EXPECT_EQ(Balance(CurrencyType::Undo), 3);
    Give(CurrencyType::Undo, -1);
    Restart();
    // 3 granted less 1 spent leaves 2; a second grant would show here as a higher balance.
    EXPECT_EQ(Balance(CurrencyType::Undo), 2);
}

TEST_F(LoadingTest, StartingValuesThatAreStillOwedSpareAPlayedProfile) {
    // Another server that knows nothing of the player starts it afresh.
    Options.Build.OwnServer = false;
    Start();
    Give(CurrencyType::Coins, 500);
    // The empty server takes the place of the usual one for a single run, which is killed once the
    // loader allows changes to the profile. Setting the transport back to null returns to the
    // usual server, where the 500 coins given earlier must still be part of the balance.
    Device().Transport = std::make_shared<TestServer>(std::make_shared<VirtualClock>());
    Quit();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Get<DataLoader>().CanDoProfileDataAbChanges(); }));
    Device().Transport = nullptr;
    Kill();

    Start();
    EXPECT_EQ(Balance(CurrencyType::Coins), 1500);
}

TEST_F(LoadingTest, AGroupThatCannotBeAppliedIsDroppedWhereverTheServerNamedIt) {
    Start();
    // The unknown group stands both before and after the known one, so dropping just the first
    // would fail.
    Device().Server().SetGroups({"nobody_knows", "board_game", "nobody_knows"});
    Restart();
    EXPECT_THAT(Get<Library>().Get<GameStats>()->TestGroups, ElementsAre("board_game"));
}

TEST_F(LoadingTest, TheProfileNamesTheNetworkUserOfTheLoginThatOutlastsARestart) {
    Start();
    auto& network = Get<LoopbackFacebookLogin>();
    network.LogInWithReadPermissions({}, [](const FacebookLoginResult&) {});
    ASSERT_TRUE(RunUntil([&] { return network.OpenPrompt().has_value(); }));
    const std::string id = network.OpenPrompt()->Accounts.front().FbId;
    network.PickAccount(id);
    ASSERT_TRUE(RunUntil([&] { return network.IsLoggedIn(); }));
    Restart();
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->FbId, id);
}

TEST_F(LoadingTest, ABrokenTemplateStopsTheGameAndNamesItself) {
    Options.Overrides = [](Container& project) {
        // Only the shop's template is replaced; other paths still load from the resources, so the
        // failure can be traced to this one.
        project.BindInstance(std::make_shared<Templates>([](std::string_view path) -> std::optional<std::string> {
            if (path == "Blueprints/Windows/Shop")
                return R"(<Object id="Shop"><Image pos="zero"/></Object>)";
            static const Resources resources;
            return resources.TryLoad(std::string(path) + ".xml");
        }));
    };
    LogWatch log;
    log.Expect("Blueprints/Windows/Shop.xml:1");
    Launch();

    // The fault ends in a request to quit that carries the message. The frames must be shown by
    // then, and the loading must not be reported as finished.
    ASSERT_TRUE(RunUntil([&] { return Get<Lifecycle>().IsQuitRequested(); }));
    EXPECT_THAT(Get<Lifecycle>().Failure().value_or(""), testing::HasSubstr(R"(Shop.xml:1: <Image>: pos="zero")"));
    EXPECT_EQ(Events("loading-error").size(), 1u);
    EXPECT_TRUE(Events("LoadingFinished").empty());
    EXPECT_FALSE(Get<Lifecycle>().HidesFrames);
    log.RequireExpectedErrors();
    log.RejectOtherErrors();
}

TEST_F(LoadingTest, ARefusedLoginIsShownOnceThereIsAWindowForIt) {
    Start();
    Quit();
    // The refusal comes while the game is still loading, and the server recovers before the
    // loading ends. The window that opens afterwards therefore stems from the earlier refusal.
    Device().Server().Force(423);
    Launch();
    Seconds(1);
    Device().Server().Recover();
    FinishLoading();

    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::ConnectionDropped); }));
}

TEST_F(LoadingTest, ADemandForANewerVersionDoesNotStopAGameInPlay) {
    Start();
    int loads = 0;
    // Start has already loaded once by now, so the one load counted is the one that follows the
    // absence.
    Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [&] { ++loads; });
    Device().Server().DemandVersion("9.0.0");
    Away(301);

    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Events("server-update-version").empty());
}

} // namespace
