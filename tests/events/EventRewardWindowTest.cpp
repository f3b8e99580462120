/*
 * Runs the event reward window in a started game and checks what it pays, reports and shows. The
 * window pays as it opens, so tests read a balance first, open the window and compare before they
 * tap Collect, which here just closes it. Rewards reach it in two ways: stages found due at a
 * start wait in FailedEventRewards, while ShowReward asks for one event type directly. Payments
 * are seen in the balances, the event's Stage, the EventBonus events and the claim requests to the
 * server. One test skips the window and calls CollectRewards, and the last one needs no game.
 */
#include "data/profile/UnclaimedToolboxCache.h"
#include "events/rewards/EventRewardController.h"
#include "shell/popups/InfoMsngrService.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

constexpr TlEventType Sunny = TlEventType::SunnyDays;

class EventRewardWindowTest : public EventFixture {
protected:
    explicit EventRewardWindowTest(bool timedEvents = true) : EventFixture(timedEvents) {}

    /// The main screen offers what waits, as it does after a start.
    bool Offered() {
        // Going to the main section brings up the waiting popups. When the game is already there
        // no change of section would happen, so the check is called directly. A false result means
        // that no reward window opened within the time limit.
        if (Get<SectionsState>().PositionIndex != SectionIndex::MainMechanic) {
            Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
            Seconds(0.6f);
        } else {
            Get<InfoMsngrService>().CheckAdditionalPopups();
        }
        return RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2);
    }

    template <class View>
    const EventRewardViewDataBase& Shown() {
        // Layouts of earlier rewards stay under the parent as inactive children, so the active one
        // has to be picked out. If the visible layout is of another class than View, nothing
        // matches and the throw fails the test.
        for (View* view : Find("EventReward/PanelParent").GetComponentsInChildren<View>())
            if (view->Object().IsActiveSelf())
                return view->State;
        throw std::runtime_error("no layout shows");
    }

    // The event's value is itself JSON text and needs parsing once more. With an index beyond the
    // recorded events, at() throws instead of reading past the end.
    Json Bonus(size_t index) { return Json::Parse(Events("EventBonus").at(index).TryString()); }

    // A failed ASSERT in here leaves just this helper; the calling test goes on after it.
    void Collect() {
        Seconds(1);
        Tap("EventReward/Collect");
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::EventReward); }, 3));
    }
};

class ShippedEventRewardWindowTest : public EventRewardWindowTest {
protected:
    ShippedEventRewardWindowTest() : EventRewardWindowTest(false) {}
};

TEST_F(EventRewardWindowTest, AFestivalStageDueAtTheStartIsPaidAsTheWindowOpensAndClaimedWithTheServer) {
    StartWith({Running(6, 1234)});
    // Progress is set without telling the service, so the stage is noticed only by the restart,
    // which makes it a reward due at the start.
    State(Sunny)->Progress = 60;
    Restart();
    // Read after the restart and before the window, so the 2 lives below can only come from the
    // window's opening.
    const int64_t lives = Balance(CurrencyType::Energy);
    Device().Server().ForgetRequests();

    ASSERT_TRUE(Offered());
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 2);
    EXPECT_EQ(State(Sunny)->Stage, 1);
    EXPECT_FALSE(Service().HasPendingEventRewards());
    ASSERT_EQ(Events("EventBonus").size(), 1u);
    EXPECT_EQ(Bonus(0)["ID"].TryInt(), 1234);
    EXPECT_EQ(Bonus(0)["Type"].TryInt(), 6);
    // True marks a reward that was due at the start; the test with timed events off, which uses
    // ShowReward, expects false.
    EXPECT_TRUE(Bonus(0)["FailedRewards"].TryBool());
    // A reward without a chest leaves the field out altogether, where a bronze one writes
    // "BRONZE".
    EXPECT_FALSE(Bonus(0).Has("Chest"));
    // The request goes out some time after the payment, hence the wait. Its body names the stage
    // that was paid, 0, although the state has already moved on to 1.
    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/proc/fest").empty(); }));
    EXPECT_EQ(Json::Parse(Device().Server().Requests("PUT", "/proc/fest")[0].Body),
              Json::Parse(R"({"Type":6,"Stage":0,"ID":1234})"));

    const auto& shown = Shown<FestivalRewardView>();
    EXPECT_FALSE(shown.ClaimAll);
    EXPECT_THAT(shown.RegularRewardData, ElementsAre(Field(&EventPanelRewardViewData::Type, CurrencyType::Coins),
                                                     Field(&EventPanelRewardViewData::Type, CurrencyType::Energy)));
    EXPECT_EQ(shown.RegularInfo, "You earned this reward in Sunny Days!");

    Collect();
    // Asked again with nothing pending, the window pays nothing, not even what it showed before.
    Get<EventRewardController>().ShowFailedRewards();
    // The window opens even with nothing pending, so an open window is no proof of a payment; the
    // unchanged balance and the single EventBonus are.
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 2);
    EXPECT_EQ(Events("EventBonus").size(), 1u);
    Collect();
    Restart();
    // The paid stage was saved, so the next start finds nothing due.
    EXPECT_FALSE(Offered());
    EXPECT_EQ(State(Sunny)->Stage, 1);
}

TEST_F(EventRewardWindowTest, SeveralStagesDueAtTheStartAreOneListThatScrollsBeyondSixRows) {
    StartWith({Running(6, 1234)});
    // Three stages: coins and lives, coins and a chest, then coins, lives and team tokens.
    State(Sunny)->Progress = 320;
    Restart();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(State(Sunny)->Stage, 3);
    EXPECT_EQ(Events("EventBonus").size(), 3u);
    EXPECT_EQ(Bonus(1)["Chest"].TryString(), "BRONZE");

    const auto& shown = Shown<FestivalRewardView>();
    EXPECT_TRUE(shown.ClaimAll);
    // The three stages bring 2 + 2 + 3 = 7 rows in one list, which is why the pooled list shows
    // and the fixed one is hidden.
    EXPECT_EQ(shown.RegularRewardData.size(), 7u);
    EXPECT_FALSE(Find("EventReward/ClaimAllFixed").IsActiveSelf());
    EXPECT_TRUE(Find("EventReward/ClaimAllPooled").IsActiveSelf());
    Collect();
}

TEST_F(EventRewardWindowTest, TheGiftPaysEveryFurtherStageThatItShows) {
    StartWith({Running(23, 2300)});
    // Stages of 10 and 20 points are both reached.
    State(TlEventType::Build)->Progress = 35;
    // There is no restart in this test, so nothing waits from a start and ShowReward itself has to
    // find both stages.
    const int64_t lives = Balance(CurrencyType::Energy);
    Get<EventRewardController>().ShowReward(TlEventType::Build);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));

    // The first stage gives 1 life and the second 2. Paying only the first while showing two boxes
    // would leave this at lives + 1.
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 1 + 2);
    EXPECT_EQ(State(TlEventType::Build)->Stage, 2);
    EXPECT_EQ(Events("EventBonus").size(), 2u);
    const auto& shown = Shown<EventRewardGiftView>();
    ASSERT_EQ(shown.LootBoxes.size(), 2u);
    EXPECT_EQ(shown.LootBoxes[1].GetCount(CurrencyType::Energy), 2);
    Collect();
}

TEST_F(EventRewardWindowTest, StagesDueAtTheStartThatTheGiftShowsArePaidOnceInTheirOrder) {
    StartWith({Running(23, 2300)});
    // Stages of 10, 20 and 30 points are due at the start; the window pays the first, the gift the other two.
    State(TlEventType::Build)->Progress = 65;
    Restart();
    ASSERT_EQ(Service().FailedEventRewards.size(), 3u);
    Get<EventRewardController>().ShowReward(TlEventType::Build);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    EXPECT_EQ(State(TlEventType::Build)->Stage, 3);
    // Each paid stage uses up its points: 65 - 10 - 20 - 30 leaves 5. A stage paid twice would
    // also lower this number.
    EXPECT_EQ(State(TlEventType::Build)->Progress, 5);
    EXPECT_FALSE(Service().HasPendingEventRewards());
    std::vector<int> stages;
    for (size_t index = 0; index < Events("EventBonus").size(); ++index)
        stages.push_back(Bonus(index)["Stage"].TryInt());
    // The whole list is compared, so a stage that is reported twice or out of order fails here.
    EXPECT_THAT(stages, ElementsAre(0, 1, 2));
    Collect();
}

TEST_F(EventRewardWindowTest, ATravelWindowBeforeTheStartWindowPaysEveryStageOfItsSumOnce) {
    StartWith(
        {Running(3, 300, 7, R"({"Datas": [{"Chapter": 1, "Goal": 10, "Rewards": [{"Type": 1, "Count": 500000}]}]})")});
    // Two stages' gains, still saved at the start, are due; the travel window sums them before the start's window.
    Service().SegmentedProgressEvent(TlEventType::TravelMaster, {10, 10});
    Restart();
    ASSERT_EQ(Service().FailedEventRewards.size(), 2u);
    // The gains are still stored next to the two waiting rewards, so the same stages could be paid
    // from either source. The rest of the test shows that they are paid from just one.
    ASSERT_FALSE(State(TlEventType::TravelMaster)->SegmentedProgress.empty());
    const int64_t coins = Balance(CurrencyType::Coins);
    Get<EventRewardController>().ShowReward(TlEventType::TravelMaster);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    // This sum covers both stages. It is checked again at the end, after the main screen had its
    // chance to offer them a second time.
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(State(TlEventType::TravelMaster)->Stage, 2);
    EXPECT_FALSE(Service().HasPendingEventRewards());
    Collect();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(State(TlEventType::TravelMaster)->Stage, 2);
}

TEST_F(EventRewardWindowTest, ToolboxesAndAddOnRewardsThatTheWindowShowsArePaid) {
    StartWith({Running(6, 1234), Running(44, 4400)});
    const int64_t tokens = Balance(CurrencyType::TeamToken);
    ASSERT_TRUE(Service().IsEventActive(TlEventType::Building));
    // The build event's gift always shows its add-on rewards; a festival without an open add-on window does not.
    Service().CollectRewards(
        {{.EventType = TlEventType::Build, .ToolboxRegular = 3, .AddOnRewards = {PlayerCurrency::TeamToken(7)}},
         {.EventType = Sunny, .AddOnRewards = {PlayerCurrency::TeamToken(100)}}});
    // The festival's 100 tokens are not paid because its window would not show them; paying both
    // rewards would give tokens + 107.
    EXPECT_EQ(Balance(CurrencyType::TeamToken), tokens + 7);
    const auto& toolboxes = Get<Library>().Get<UnclaimedToolboxCache>()->Toolboxes;
    // Toolboxes are not added to a balance: the 3 regular ones wait as a single entry in the cache
    // of unclaimed toolboxes.
    ASSERT_EQ(toolboxes.size(), 1u);
    EXPECT_EQ(toolboxes[0].Amount, 3);
}

TEST_F(ShippedEventRewardWindowTest, WithTimedEventsOffTheRewardIsPaidButNeitherClaimedNorNamed) {
    StartWith({Running(1, 100)});
    // The event has a state even with timed events off, and ShowReward builds on it.
    ASSERT_TRUE(State(TlEventType::Attack));
    Device().Server().ForgetRequests();
    const int64_t lives = Balance(CurrencyType::Energy);
    Get<EventRewardController>().ShowReward(TlEventType::Attack);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 1);
    ASSERT_EQ(Events("EventBonus").size(), 1u);
    // The server sent identifier 100, but with timed events off the report carries -1.
    EXPECT_EQ(Bonus(0)["ID"].TryInt(), -1);
    EXPECT_FALSE(Bonus(0)["FailedRewards"].TryBool());
    EXPECT_EQ(Shown<EventRewardView>().EventTitle, "Bombing Rush");
    Collect();
    // A claim would be sent only after a while, so the test waits before it takes the empty
    // request list as proof.
    Seconds(1);
    EXPECT_THAT(Device().Server().Requests("PUT", "/proc/fest"), IsEmpty());
}

TEST_F(EventRewardWindowTest, AMysteryBoxOpensItsPopupOnceTheWindowCloses) {
    StartWith({Running(6, 1234)});
    // The waiting rewards are written straight into the service, so no progress is needed, and a
    // stage such as 5 can be chosen freely.
    Service().FailedEventRewards = {{.EventType = Sunny, .Stage = 0, .Coins = 100},
                                    {.EventType = Sunny, .Stage = 5, .MysteryBox = {PlayerCurrency::Energy(3)}}};
    Get<EventRewardController>().ShowFailedRewards();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    EXPECT_TRUE(Shown<FestivalRewardView>().ClaimAll);
    // The currency inside the box is reported by its name, not by its number as in the event data.
    EXPECT_EQ(Bonus(1)["MysteryBox"][0]["Type"].TryString(), "Energy");
    Collect();
    // Collect has already waited for the reward window to close, so the popup is looked for only
    // afterwards.
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::MysteryBoxClaim); }, 2));
}

TEST_F(EventRewardWindowTest, FestivalsOfOneLayoutKeepALayoutEachThatComesBackForItsTheme) {
    StartWith({Running(6, 1234)});
    auto& window = Get<EventRewardController>();
    const auto layouts = [&] { return Find("EventReward/PanelParent").GetComponentsInChildren<FestivalRewardView>(); };
    // AttackMania comes twice with another theme in between, so its second turn shows whether the
    // first layout is found again.
    for (const TlEventType type : {TlEventType::AttackMania, TlEventType::CandyRush, TlEventType::AttackMania}) {
        Service().FailedEventRewards = {{.EventType = type, .Stage = 9, .Coins = 100}};
        window.ShowFailedRewards();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
        EXPECT_EQ(Shown<FestivalRewardView>().ThemeType, type);
        Collect();
    }
    // Three openings leave two layouts, one for each theme. The count includes inactive ones, so a
    // third would mean that the return to AttackMania built a new layout.
    ASSERT_EQ(layouts().size(), 2u);
}

TEST(EventRewardNames, TypesNameTheirThemesAndTheirTitles) {
    EXPECT_EQ(EventRewardWindow::GetBlueprintPath(TlEventType::SunnyDays), "Blueprints/Windows/EventRewards/SunnyDays");
    EXPECT_EQ(EventRewardWindow::GetBlueprintPath(TlEventType::LargeCoin),
              "Blueprints/Windows/EventRewards/LargeCoinReward");
    EXPECT_EQ(EventRewardWindow::GetBlueprintPath(TlEventType::CoolFrenzy),
              "Blueprints/Windows/EventRewards/GenericFestival");
    // Types without a blueprint of their own share the default one, and so do the bare numbers 0
    // and 60.
    for (const TlEventType type : {TlEventType::Halloween, TlEventType::BoardGame, TlEventType{0}, TlEventType{60}})
        EXPECT_EQ(EventRewardWindow::GetBlueprintPath(type), "Blueprints/Windows/EventRewards/EventRewardDefault");

    // The Experience and Rolls fields put nothing into the box, so it is empty, and without a
    // chest in the reward it looks like a gold one.
    const LootBox box = EventRewardController::RewardToLootBox({.Experience = 40, .Rolls = 2});
    EXPECT_EQ(box.Visual.Type, CurrencyType::ChestGold);
    EXPECT_THAT(box.Currencies, IsEmpty());
    const LootBox full = EventRewardController::RewardToLootBox(
        {.Coins = 500, .Shield = 30, .Chest = ChestType::SILVER, .AddOnRewards = {PlayerCurrency::Rolls(1)}});
    // The chest comes first, then coins and shield, and the add-on rewards last. Rolls do get into
    // the box when they are an add-on reward, unlike the Rolls field above.
    EXPECT_THAT(full.Currencies, ElementsAre(Field(&PlayerCurrency::Type, CurrencyType::ChestSilver),
                                             Field(&PlayerCurrency::Type, CurrencyType::Coins),
                                             Field(&PlayerCurrency::Type, CurrencyType::ShieldMinutes),
                                             Field(&PlayerCurrency::Type, CurrencyType::Rolls)));
}

} // namespace
