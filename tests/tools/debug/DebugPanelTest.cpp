/*
 * Works the debug panel through its buttons and fields and checks what its pages change in the
 * game, in the saves and on the test server. The fixtures build on each other: the first starts
 * the game with or without the development flag, and the later ones open the panel and turn to
 * their page in the constructor, so a test body begins with that page showing. Input goes in
 * through the widgets or the window's dispatcher, and the effect is read back from services and
 * saved data. Short waits follow the steps, because the game needs frames to carry them out. After
 * a restart the panel has to be opened, and its page turned, again.
 */
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/profile/PairtileCache.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/core/EventSwitch.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinData.h"
#include "net/hub/ConnectionService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/RequestModifier.h"
#include "server/Backend.h"
#include "server/Database.h"
#include "shell/events/EventSignals.h"
#include "social/teams/dm/DebugInputButtonView.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "tools/debug/DebugController.h"
#include "tools/debug/DebugSpinReading.h"
#include "tools/debug/DevelopmentSwitches.h"
#include "tools/debug/ShowHideDebugController.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/BaseWindowSimple.h"

namespace {

// The base leaves the game unstarted because the development flag has to be set before Start. A
// test or a derived constructor calls StartAs before it touches the panel.
class DebugPanelTest : public UnstartedGameTest {
protected:
    void StartAs(bool development) {
        Options.Build.IsDevelopment = development;
        Start();
        Seconds(0.5f);
    }

    DebugController& Panel() { return Get<DebugController>(); }

    void Toggle() {
        Tap("ShowHideButton/Toggle");
        Seconds(0.3f);
    }

    /// The panel's events, as subtype and text.
    std::vector<std::pair<std::string, std::string>> Heard;

    // The listener hangs on the panel's window, so the panel has to be open before this is called.
    void Listen() {
        Panel().GetWindow()->EventDispatcher().AddListener(this, [this](const UIEventArgs& event) {
            // The pointer form of any_cast gives null for data of another type instead of
            // throwing, so such an event is kept with an empty text.
            const auto* text = std::any_cast<std::string>(&event.Data);
            Heard.emplace_back(event.EventSubtype, text ? *text : "");
        });
    }
};

TEST_F(DebugPanelTest, OutsideADevelopmentBuildTheButtonClosesAtOnceAndThePanelNeverOpens) {
    StartAs(false);
    // Nor is the panel made, where nothing could show it.
    EXPECT_EQ(Find("DebugLayer").FindDeep("Debug"), nullptr);
    EXPECT_FALSE(IsOpen(UiBlueprintType::ShowHideButton));
    EXPECT_FALSE(Find("ShowHideButton").IsActiveInHierarchy());
    // The button is hidden by now; tapping it all the same must not open the panel.
    Tap("ShowHideButton/Toggle");
    Seconds(0.3f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::Debug));
}

TEST_F(DebugPanelTest, TheButtonOpensAndClosesThePanelWhosePagesStayWithinRange) {
    StartAs(true);
    ASSERT_TRUE(IsOpen(UiBlueprintType::ShowHideButton));
    // The panel lies beneath its button, which closes it again.
    EXPECT_LT(Find("DebugLayer/Debug").SiblingIndex(), Find("DebugLayer/ShowHideButton").SiblingIndex());
    Toggle();
    ASSERT_TRUE(IsOpen(UiBlueprintType::Debug));
    EXPECT_TRUE(Find("Debug/CurrencyPage").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Debug/ActivatePage").IsActiveInHierarchy());

    Tap("Debug/PrevPage");
    // A step back from the first page stays on it.
    EXPECT_EQ(Panel().PageIndex(), 0);
    // Five taps are more than the three steps to the last page, so the index has to stop at 3 and
    // not run on to 5.
    for (int tap = 0; tap < 5; ++tap)
        Tap("Debug/NextPage");
    Seconds(0.1f);
    EXPECT_EQ(Panel().PageIndex(), 3);
    // This page's data is there only while the page is shown: it is gone again after the step back
    // to page 2.
    EXPECT_TRUE(Panel().State().ScenovaData.ItemGroupData.has_value());
    EXPECT_FALSE(Find("Debug/CurrencyPage").IsActiveInHierarchy());
    EXPECT_TRUE(Find("Debug/ScenovaPage").IsActiveInHierarchy());
    Tap("Debug/PrevPage");
    Seconds(0.1f);
    EXPECT_EQ(Panel().PageIndex(), 2);
    EXPECT_FALSE(Panel().State().ScenovaData.ItemGroupData.has_value());
    EXPECT_TRUE(Find("Debug/MiscPage").IsActiveInHierarchy());

    Toggle();
    EXPECT_FALSE(IsOpen(UiBlueprintType::Debug));
    Toggle();
    EXPECT_EQ(Panel().PageIndex(), 2) << "the panel keeps its page while it is closed";
}

TEST_F(DebugPanelTest, EachKeystrokeInAFieldSendsTheWholeText) {
    StartAs(true);
    Toggle();
    Listen();
    // The tap gives the field the focus, which decides where the typed characters go.
    Tap("Debug/Coins/Input");
    Type("1");
    Type("2");
    Seconds(0.1f);
    using Sent = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Heard, (Sent{{"COINS_CHANGED", "1"}, {"COINS_CHANGED", "12"}}));
}

} // namespace

namespace {

// The currency page is the panel's first, so opening the panel is enough to reach it.
class DebugCurrencyPageTest : public DebugPanelTest {
protected:
    DebugCurrencyPageTest() {
        StartAs(true);
        Toggle();
    }

    Currencies& Wallet() { return *Get<Library>().Get<Currencies>(); }

    void Enter(std::string_view field, std::string text) {
        TextInput& input = Find<TextInput>(Format("Debug/{}/Input", field));
        // Typed text is added to what the field holds, so it is emptied first; otherwise a second
        // entry would run on from the first.
        input.SetText("");
        Tap(Format("Debug/{}/Input", field));
        Type(std::move(text));
        Seconds(0.1f);
    }

    // Fills both fields of an entry directly and then presses its button, which is what applies
    // them.
    void Pair(std::string_view entry, std::string first, std::string second) {
        Find<TextInput>(Format("Debug/{}/First", entry)).SetText(first);
        Find<TextInput>(Format("Debug/{}/Second", entry)).SetText(second);
        Tap(Format("Debug/{}/Button", entry));
        Seconds(0.1f);
    }
};

TEST_F(DebugCurrencyPageTest, EachKeystrokeOverwritesTheBalanceAndBadTextIsIgnored) {
    std::vector<int64_t> coins;
    Tap("Debug/Coins/Input");
    // The wait after each digit lets the balance be read in between: 1, then 15, then 150.
    for (const char* digit : {"1", "5", "0"}) {
        Type(digit);
        Seconds(0.05f);
        coins.push_back(Wallet().Coins);
    }
    EXPECT_EQ(coins, std::vector<int64_t>({1, 15, 150}));
    // Blanks around the number are accepted, while text that is no number leaves the 7 in place.
    Enter("Energy", " 7 ");
    EXPECT_EQ(Wallet().Energy, 7);
    Enter("Energy", "x");
    EXPECT_EQ(Wallet().Energy, 7);
    Enter("Gems", "-3");
    EXPECT_EQ(Wallet().HardCurrency, -3) << "no range check";
}

TEST_F(DebugCurrencyPageTest, ACounterThatChangesAnnouncesItsNewBalanceOnce) {
    std::vector<PlayerCurrency> changed;
    Get<SignalBus>().Subscribe<CurrencyChanged>(
        this, [&](const CurrencyChanged& signal) { changed.push_back(signal.Operation.Currency); });
    const int rolls = Wallet().Rolls;
    // This field sets the Rolls balance. Entering the present value changes nothing and so sends
    // no signal.
    Enter("MrMaxTokens", std::to_string(rolls));
    EXPECT_TRUE(changed.empty());
    Enter("MrMaxTokens", std::to_string(rolls + 3));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Type, CurrencyType::Rolls);
    // The signal carries the new balance, not the difference of 3.
    EXPECT_EQ(changed[0].Count, rolls + 3);
    EXPECT_EQ(Wallet().Rolls, rolls + 3);
}

TEST_F(DebugCurrencyPageTest, GoodsAndVipGoThroughTheDepositAndRefuseWhatItRefuses) {
    const int64_t gems = Balance(CurrencyType::HardCurrency);
    // Currency type 0 and an amount of 0 are each refused, so the gems stay as they were until the
    // valid pair below.
    Pair("Goods", "0", "5");
    Pair("Goods", std::to_string(int(CurrencyType::HardCurrency)), "0");
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems);
    Pair("Goods", std::to_string(int(CurrencyType::HardCurrency)), "5");
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 5);

    const int64_t vip = Wallet().Experience;
    // The deposit refuses a negative amount, unlike the balance fields, which take -3 as it is.
    Find<TextInput>("Debug/VipDeposit/Input").SetText("-1");
    Tap("Debug/VipDeposit/Button");
    Seconds(0.1f);
    EXPECT_EQ(Wallet().Experience, vip);
    Find<TextInput>("Debug/VipDeposit/Input").SetText("40");
    Tap("Debug/VipDeposit/Button");
    Seconds(0.1f);
    EXPECT_EQ(Wallet().Experience, vip + 40);
}

TEST_F(DebugCurrencyPageTest, SuppliesAreSetOneByOneOrAllTogetherByIdZero) {
    auto supplies = [&] {
        const auto& cache = Get<Library>().Get<ProfileData>()->SupplyCacheData;
        // A player without a supply cache counts as having no supplies.
        return cache ? cache->Supplies : std::vector<SimpleSupply>{};
    };
    std::vector<SimpleSupply> expected = supplies();
    // Id 7 has to be missing at the start, or the first entry below would overwrite a row instead
    // of adding one.
    ASSERT_EQ(std::ranges::count(expected, 7, &SimpleSupply::Id), 0);
    expected.push_back({.Id = 7, .Amount = 4});
    // The first entry adds id 7 with 3, the second sets the same row to 4, and the "x" is ignored,
    // which leaves one new row.
    Pair("Supplies", "7", "3");
    Pair("Supplies", "7", "4");
    Pair("Supplies", "x", "9");
    EXPECT_EQ(supplies(), expected) << "a new id is added once, and set again in place";
    Pair("Supplies", "0", "5");
    const std::vector<SimpleSupply> all = supplies();
    ASSERT_EQ(all.size(), 99u);
    // With 99 rows in all and exactly one for each id from 1 to 99, id 7 was set in place and not
    // added a second time.
    for (int id = 1; id <= 99; ++id)
        EXPECT_EQ(std::ranges::count(all, SimpleSupply{.Id = id, .Amount = 5}), 1) << id;
}

} // namespace

namespace {

class DebugActivatePageTest : public DebugPanelTest {
protected:
    DebugActivatePageTest() {
        StartAs(true);
        Toggle();
        Tap("Debug/NextPage");
        Seconds(0.1f);
    }

    /// Fills the event entry and presses its button, as a player would.
    void Inject(std::string type, std::string stage, std::string minutes, bool deleteOthers = false) {
        for (const auto& [field, text] : {std::pair{"Type", type}, {"Stage", stage}, {"Minutes", minutes}})
            Find<TextInput>(Format("Debug/EventStart/{}", field)).SetText(text);
        ::Toggle& only = Find<::Toggle>("Debug/EventStart/DeleteOthers");
        // A tap flips the switch, and it may still be on from an earlier call, so it is tapped
        // only when it differs. The leading colons name the widget class, which the fixture's own
        // Toggle method hides.
        if (only.IsOn() != deleteOthers)
            Tap("Debug/EventStart/DeleteOthers");
        Tap("Debug/EventStart/Button");
        // Leaves time for the sync that follows the injection to bring the planted row into the
        // game as an event.
        Seconds(3);
    }

    /// The rows that every later profile answer carries.
    std::vector<Json> Planted() {
        // The rows sit in the request modifier's entry for SpecialEvents; without such an entry
        // nothing is planted.
        for (const InterceptData& data : Get<RequestModifier>().InterceptDatas)
            if (data.Key == "SpecialEvents")
                return {data.Data.Items().begin(), data.Data.Items().end()};
        return {};
    }
};

TEST_F(DebugActivatePageTest, AnInjectedEventRidesInEveryProfileAnswerAndTheSameTypeReplacesItsRow) {
    Device().Server().ForgetRequests();
    Inject("57", "2", "0.5");
    std::vector<Json> rows = Planted();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Identifier"].TryInt(), 1);
    EXPECT_EQ(rows[0]["ValidUntil"].TryLong() - rows[0]["StartedAt"].TryLong(), 30) << "half a minute";
    EXPECT_EQ(rows[0]["AdditionalData"]["Rewards"].Size(), 4u) << "the tiered travel's four tiers";
    EXPECT_FALSE(Device().Server().Requests("GET", "/api/profiles").empty()) << "a full sync asked for";
    EXPECT_FALSE(Get<EventService>().OverrideStage) << "the loaded event took the stage";

    // The second row of type 57 takes the place of the first and gets the next identifier, 2; type
    // 1 then adds a row of its own behind it.
    Inject("57", "0", "10");
    Inject("1", "0", "10");
    rows = Planted();
    ASSERT_EQ(rows.size(), 2u) << "one row of each type";
    EXPECT_EQ(rows[0]["Identifier"].TryInt(), 2);
    EXPECT_FALSE(rows[1].Has("AdditionalData")) << "type 1 has no template";

    // Text that is no number, and type 0, plant nothing.
    Inject("x", "0", "10");
    Inject("0", "0", "10");
    Inject("6", "0", "ten");
    EXPECT_EQ(Planted().size(), 2u);

    // Only the new row is planted, and once its sync has loaded every saved event state goes, each announced.
    const size_t saved = Get<Library>().Get<EventStates>()->Events.size();
    ASSERT_GT(saved, 0u) << "the earlier injections were taken in";
    std::vector<TlEventType> ended;
    Get<SignalBus>().Subscribe<EventChangedSignal>(this, [&](const EventChangedSignal& signal) {
        // Signals of events that start, as the new one does, are left out of the count.
        if (!signal.EventOn)
            ended.push_back(signal.Type);
    });
    Inject("6", "0", "10", true);
    rows = Planted();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["AdditionalData"]["Datas"].Size(), 10u) << "the sunny days' ten rows";
    EXPECT_GE(ended.size(), saved);
    // What the event service takes in again comes from the planted row alone.
    for (const auto& state : Get<Library>().Get<EventStates>()->Events)
        EXPECT_EQ(state->Type, TlEventType(6));
}

TEST_F(DebugActivatePageTest, AnInjectedEventTurnsTheTimedEventsOnInADevelopmentBuildAndKeepsThemAcrossARestart) {
    // The timed events are off at first even in a development build, so what follows is the work
    // of the injection.
    ASSERT_FALSE(Get<EventSwitch>().TimedEventsActive);
    Inject("6", "0", "60");
    EXPECT_TRUE(Get<EventSwitch>().TimedEventsActive) << "at once";
    EXPECT_TRUE(Get<EventService>().IsEventActive(TlEventType(6)));

    // Both the switch and the planted row have to be read back at the next start. The row keeps
    // its identifier 1, so the next injection gets 2.
    Restart();
    Seconds(0.5f);
    EXPECT_TRUE(Get<EventSwitch>().TimedEventsActive);
    EXPECT_TRUE(Get<EventService>().IsEventActive(TlEventType(6))) << "the planted row came back with the next start";
    std::vector<Json> rows = Planted();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Identifier"].TryInt(), 1);
    // A new row of this run numbers on from the kept one.
    Toggle();
    Tap("Debug/NextPage");
    Inject("57", "0", "10");
    rows = Planted();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["Identifier"].TryInt(), 2);

    // The shipped game on the same data folder runs no timed event and plants nothing.
    Options.Build.IsDevelopment = false;
    Restart();
    Seconds(0.5f);
    EXPECT_FALSE(Get<EventSwitch>().TimedEventsActive);
    EXPECT_FALSE(Get<EventService>().IsEventActive(TlEventType(6)));
    EXPECT_TRUE(Planted().empty());
}

TEST_F(DebugActivatePageTest, TheGamesOwnServerIsToldTheWholePlantedListAtEachInjection) {
    std::vector<Json> told;
    // Bindings are made when the game is put together, so this one takes effect with the restart
    // below.
    Options.Overrides = [&told](Container& project) {
        project.BindInstance(std::make_shared<OwnServerEvents>(
            OwnServerEvents{[&told](const Json& events) { told.push_back(events); }}));
    };
    Restart();
    Seconds(0.5f);
    Toggle();
    Tap("Debug/NextPage");
    Inject("57", "0", "10");
    Inject("45", "0", "10");
    Inject("x", "0", "10");
    ASSERT_EQ(told.size(), 2u) << "a row that plants nothing tells nothing";
    // Compares row by row and in order, so the server has to be told the very rows that are
    // planted.
    const auto same = [this](const Json& events) {
        const std::vector<Json> planted = Planted();
        return std::ranges::equal(events.Items(), planted);
    };
    EXPECT_EQ(told.back().Size(), 2u);
    EXPECT_TRUE(same(told.back()));
    // The list told now holds one row, although three injections have gone through: each call
    // hands over the whole list and not an addition.
    Inject("6", "0", "10", true);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back().Size(), 1u) << "the others are gone from the server's list too";
    EXPECT_TRUE(same(told.back()));
}

TEST_F(DebugActivatePageTest, AKeptEventThatHasEndedIsNotPlantedAgainAtTheNextStart) {
    // One event lasts a minute and the other an hour, so 120 seconds away end only the first.
    Inject("6", "0", "1");
    Inject("57", "0", "60");
    ASSERT_EQ(Planted().size(), 2u);
    Away(120);
    Restart();
    Seconds(0.5f);
    const std::vector<Json> rows = Planted();
    ASSERT_EQ(rows.size(), 1u) << "the minute's event has ended";
    EXPECT_EQ(rows[0]["Type"].TryInt(), 57);
}

TEST_F(DebugActivatePageTest, AnUnreadableRecordOfTheSwitchesTurnsNothingOn) {
    // The text breaks off in the middle of a value, so it cannot be parsed. The game has to start
    // all the same, with the switch off and nothing planted.
    Get<IFileSystem>().Write(Get<PersistentFolder>().PathOf(DevelopmentSwitches::FileName), "{\"TimedEvents\": tru");
    Restart();
    Seconds(0.5f);
    EXPECT_FALSE(Get<EventSwitch>().TimedEventsActive);
    EXPECT_TRUE(Planted().empty());
}

TEST_F(DebugActivatePageTest, AWipeInATeamLeavesItDeletesOnlyThePlayerOnTheServerAndTheDeviceThenQuits) {
    TestServer& server = Device().Server();
    server.JoinTeam("Tile Tamers");
    // The team was joined on the server's side; the game takes it in with the new start.
    Restart();
    Seconds(3);
    Toggle();
    Tap("Debug/NextPage");
    // Read before the wipe, since the player's saved data goes with it.
    const std::string me = Get<Library>().Get<MeUserData>()->UserId();
    int players = 0;
    server.Change([&](server::Backend& backend) {
        players = static_cast<int>(backend.Store.QueryOne("SELECT count(*) AS n FROM players")["n"].TryInt());
    });
    // The team is left through the hub, so this wipe needs a live connection.
    ASSERT_TRUE(Get<ConnectionService>().HasConnection());
    server.ForgetRequests();

    Tap("Debug/ClearData");
    Seconds(5);
    EXPECT_EQ(server.HubCalls("LeaveTeam").size(), 1u);
    EXPECT_FALSE(Get<ConnectionService>().HasConnection());
    int left = 0;
    // Starts as true, so that the check below fails unless the query really finds the player gone.
    bool mine = true;
    server.Change([&](server::Backend& backend) {
        left = static_cast<int>(backend.Store.QueryOne("SELECT count(*) AS n FROM players")["n"].TryInt());
        mine = !backend.Store.Query("SELECT 1 FROM players WHERE user_id = ?", {me}).empty();
    });
    EXPECT_FALSE(mine);
    EXPECT_EQ(left, players - 1) << "the world's people stay";
    EXPECT_TRUE(Get<Lifecycle>().IsQuitRequested());
    // The game closes as it quits, and a closing game saves: the wiped player must stay gone.
    TheEngine().Close();
    EXPECT_FALSE(Get<IFileSystem>().Exists(Get<PersistentFolder>().PathOf("player_data_current")));
    EXPECT_FALSE(Get<IFileSystem>().Exists(Get<PersistentFolder>().PathOf("player_data_stable")));
    EXPECT_FALSE(Get<IFileSystem>().Exists(Get<PersistentFolder>().PathOf("events.json")))
        << "the telemetry of the quit would be sent as the next player's";
}

TEST_F(DebugActivatePageTest, AFailedWipeKeepsThePlayerAndTheSavesGoOn) {
    // The server refuses the deletion, so the wipe must stop before it touches the player on the
    // device.
    Device().Server().Force(500, "/delete-profile");
    Tap("Debug/ClearData");
    Seconds(3);
    // Periodic syncing has to be on after the failure, or the kept player's later progress would
    // not reach the server by it.
    EXPECT_TRUE(Get<DataLoader>().SyncPeriodically);
    EXPECT_FALSE(Get<Lifecycle>().IsQuitRequested());
}

TEST_F(DebugActivatePageTest, AWipeInATeamWithTheHubDownFailsAtOnceAndKeepsThePlayer) {
    TestServer& server = Device().Server();
    server.JoinTeam("Tile Tamers");
    Restart();
    Seconds(3);
    Toggle();
    Tap("Debug/NextPage");
    server.Disconnect("/ws/realtime");
    // The game has to notice the lost connection first; until then the wipe would still count on
    // the hub.
    ASSERT_TRUE(RunUntil([&] { return !Get<ConnectionService>().HasConnection(); }));
    server.ForgetRequests();

    Tap("Debug/ClearData");
    Seconds(3);
    EXPECT_TRUE(Get<ConnectionService>().Queue().empty()) << "no leave waits for the hub";
    EXPECT_TRUE(Get<DataLoader>().SyncPeriodically);
    EXPECT_TRUE(Get<DataLoader>().SyncOnNextPause);
    // Leaving the team comes before the deletion, so a leave that cannot be sent must keep the
    // deletion from being asked for.
    EXPECT_TRUE(server.Requests("PUT", "/delete-profile").empty());
    // Brings the hub back to show that nothing was left over: a leave kept from the outage would
    // have ten seconds to go out.
    server.Recover();
    Seconds(10);
    EXPECT_TRUE(server.HubCalls("LeaveTeam").empty()) << "the player stays in the team";
    EXPECT_FALSE(Get<Lifecycle>().IsQuitRequested());
}

} // namespace

namespace {

TEST(DebugSpinReadingTest, ReadsThreeNamesOrEachCharacterAsAReelAndRefusesAReelThatIsNone) {
    using enum SpinResultType;
    struct Case {
        std::string_view Text;
        // No value means that the text has to be refused.
        std::optional<std::vector<SpinResultType>> Reels;
        int64_t Coins = 0;
    };
    // Three parts split by commas, semicolons or dots are read as one reel each, by name or
    // number, and come with 500,000 coins. Three characters without separators are read one by one
    // and come with none: "462" is 4, 6 and 2, which gives Attack, Energy and LargeCoins.
    const std::vector<Case> cases{
        {"Attack, Attack,Attack", std::vector{Attack, Attack, Attack}, 500'000},
        {" 4;Energy.Raid ", std::vector{Attack, Energy, Raid}, 500'000},
        {"333", std::vector{Raid, Raid, Raid}},
        {"462", std::vector{Attack, Energy, LargeCoins}},
        // Two names keep the digits reading, whose letters are no reels: nothing is forced.
        {"Attack Raid", std::nullopt},
        {"4~2", std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<SpinData> spin = DebugSpinReading::Read(test.Text);
        ASSERT_EQ(spin.has_value(), test.Reels.has_value()) << test.Text;
        // A refused text has no reels to compare, and the ASSERT above has already checked that
        // the refusal was expected.
        if (!spin)
            continue;
        EXPECT_EQ(spin->Reels, *test.Reels) << test.Text;
        EXPECT_EQ(spin->CoinsEarned, test.Coins) << test.Text;
    }
}

class DebugProgressPageTest : public DebugActivatePageTest {
protected:
    // Puts an event on the window's dispatcher directly, without a widget, so the data can be of
    // any type that the subtype calls for.
    void Send(std::string subtype, std::any data) {
        Panel().GetWindow()->EventDispatcher().Dispatch({.Data = std::move(data), .EventSubtype = std::move(subtype)});
    }
    void Field(std::string_view entry, std::string text) {
        Find<TextInput>(Format("Debug/{}/Input", entry)).SetText(std::move(text));
        Tap(Format("Debug/{}/Button", entry));
        Seconds(0.1f);
    }
};

TEST_F(DebugProgressPageTest, TheCheatsChangeWhatTheyNameAndIgnoreWhatIsOutOfRange) {
    auto& board = Get<BoardGameEventService>();
    for (const char* roll : {"1", "13", "7"})
        Send("SET_NEXT_ROLL", DebugInputButtonViewData{.Count = roll});
    EXPECT_EQ(board.FakeRoll, 7);

    const int level = Get<Library>().Get<PairtileCache>()->Level;
    // Level 0 is refused and the old level stays.
    Field("Level", "0");
    EXPECT_EQ(Get<Library>().Get<PairtileCache>()->Level, level);
    Field("Level", "40");
    EXPECT_EQ(Get<Library>().Get<PairtileCache>()->Level, 40);

    // The board's location takes only a board that exists.
    const int boards = static_cast<int>(board.GetAllLevelProgressData().size());
    // The entry of 2 below needs a second board. Boards are numbered from 1, so the number of
    // boards is the highest entry taken, and the two numbers above it leave the level at 2.
    ASSERT_GT(boards, 1);
    Field("BoardSquare", "2");
    EXPECT_EQ(board.Cache()->Level, 2);
    for (const int past : {boards + 1, boards + 2}) {
        Field("BoardSquare", std::to_string(past));
        EXPECT_EQ(board.Cache()->Level, 2) << past;
    }
    Field("BoardSquare", std::to_string(boards));
    EXPECT_EQ(board.Cache()->Level, boards);

    // Unlimited lives for half an hour, with the switch off.
    Field("Shield", "30");
    // The entry is in minutes. The tolerance of 0.1 minutes, six seconds, allows for the time
    // between the entry and this check.
    const DateTime until = Get<Library>().Get<Currencies>()->UnlimitedLivesExpire;
    EXPECT_NEAR((until - ServerTime::Now()).TotalMinutes(), 30, 0.1);

    auto& daily = Get<DailySpinHelper>();
    // Cleared so that an override seen later can only come from the entries below.
    daily.DebugOverride = {};
    // Leaves the first index past the wheel in the field: were 0 to 7 in range, the last text
    // written would be 8. Asking the helper keeps the test right for a wheel of any size.
    for (int index = 0; daily.IsDebugIndexInRange(index, false); ++index)
        Find<TextInput>("Debug/DailySpin/Input").SetText(std::to_string(index + 1));
    Tap("Debug/DailySpin/Button");
    Seconds(0.1f);
    EXPECT_FALSE(daily.DebugOverride.Override) << "one past the end of the wheel";
    Field("DailySpin", "2");
    EXPECT_TRUE(daily.DebugOverride.Override);
    // The number is taken as the index itself, without subtracting one.
    EXPECT_EQ(daily.DebugOverride.RegularIndex, 2);

    Field("NextSpin", "Attack,Attack,Attack");
    EXPECT_EQ(Get<SlotSpinResultDealer>().GetCurrentSpin().Reels, std::vector(3, SpinResultType::Attack));

    Field("Badge", "29");
    // The badge entered is added at the end of the owned avatars, so it is looked for there.
    EXPECT_EQ(Get<Library>().Get<GameStats>()->OwnedAvatars.back(), 29);
}

} // namespace
