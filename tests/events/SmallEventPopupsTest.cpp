/*
 * Opens the small event popups and checks their progress bars, reward lines, buttons and effect on
 * the side badges, along with the rewards of the build event. StartAll() sets five events running,
 * and Bar() opens one window, copies what its bar shows and closes it again. Tests change the
 * event's State() between two Bar() calls, which reveals what one opening carries over to the
 * next. With the Shipped fixture timed events are off and the windows close by themselves, so
 * those tests open them directly instead of through Bar().
 */
#include "events/info/SmallEventPopups.h"
#include "data/GameStats.h"
#include "engine/ui/Label.h"
#include "events/badges/EventSideBadges.h"
#include "events/info/BuildEventData.h"
#include "events/info/BuildEventPopup.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SmallEventPopupsTest : public EventFixture {
protected:
    explicit SmallEventPopupsTest(bool timedEvents = true) : EventFixture(timedEvents) {}

    void StartAll() {
        StartWith({Running(1, 100), Running(2, 200), Running(27, 2700), Running(28, 2800),
                   Running(17, 1700, 7, R"({"Multiplier": 2})")});
        Get<Library>().Get<GameStats>()->TotalSpins = 1000;
    }

    /// Opens the popup and answers what its bar shows, then closes it.
    EventProgressTweenViewData Bar(UiBlueprintType window, std::any parameters = {}) {
        Get<UiOrchestrator>().Open(window, std::move(parameters));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a method that returns one. If the window fails to open, that is reported
        // and the lines below still run.
        EXPECT_TRUE(RunUntil([&] { return IsOpen(window); }, 2));
        const auto* view = Find(ToString(window)).GetComponentInChildren<SuperRaidEventView>();
        // Copied before the button is tapped, so the answer does not depend on what closing does
        // to the view.
        const EventProgressTweenViewData shown = view->State.ProgressView.ProgressView;
        Seconds(1);
        Tap(ToString(window) + "/GotIt");
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(window); }, 2));
        Seconds(0.5f);
        return shown;
    }
};

class ShippedSmallEventPopupsTest : public SmallEventPopupsTest {
protected:
    ShippedSmallEventPopupsTest() : SmallEventPopupsTest(false) {}
};

TEST_F(SmallEventPopupsTest, TheRewardLineNamesTheLastPartThatAppliesOrTheFirstThreeJoined) {
    Start();
    // Parts rank as coins, lives, chest, mystery box. With true they are joined by " & " in that
    // order; with false the last one present is named alone, so the silver chest wins here and
    // gives way once a mystery box is added.
    EventReward reward{.Coins = 10, .Energy = 5, .Chest = ChestType::SILVER};
    EXPECT_EQ(SuperRaidEventView::RewardLine(reward, true), "10 Coins & 5 Lives & Silver chest");
    EXPECT_EQ(SuperRaidEventView::RewardLine(reward, false), "Silver chest");
    reward.MysteryBox = {PlayerCurrency::Coins(3)};
    EXPECT_EQ(SuperRaidEventView::RewardLine(reward, false), "Mystery box");
    EXPECT_EQ(SuperRaidEventView::RewardLine({.Energy = 2}, true), "2 Lives");
    // An amount of one takes the singular, as in "1 Coin" against "2 Lives".
    EXPECT_EQ(SuperRaidEventView::RewardLine({.Coins = 1, .Energy = 1}, true), "1 Coin & 1 Life");
    // A reward without parts gives an empty line, with no separator left over.
    EXPECT_EQ(SuperRaidEventView::RewardLine({}, false), "");
}

TEST_F(SmallEventPopupsTest, TheBarRunsFromWhatWasShownLastAndFromEmptyInANewStage) {
    StartAll();
    auto state = State(TlEventType::SuperRaid);
    // Nothing was shown before, so the first opening starts at the current value of 4 and has
    // nothing to count up.
    state->Progress = 4;
    EventProgressTweenViewData bar = Bar(UiBlueprintType::SuperRaidEvent);
    EXPECT_EQ(bar.DisplayProgress, 4);
    EXPECT_EQ(bar.MaxProgress, 10);

    // The bar now runs from the 4 of the last opening to 6.
    state->Progress = 6;
    bar = Bar(UiBlueprintType::SuperRaidEvent);
    EXPECT_EQ(bar.DisplayProgress, 4);
    EXPECT_EQ(bar.CurrentProgress, 6);

    // The 6 shown last belongs to the earlier stage, so the bar has to start from 0 and not run
    // backwards from 6 to 1.
    state->Stage = 1;
    state->Progress = 1;
    bar = Bar(UiBlueprintType::SuperRaidEvent);
    EXPECT_EQ(bar.DisplayProgress, 0);
    EXPECT_EQ(bar.CurrentProgress, 1);

    state->Progress = 0;
    EXPECT_EQ(Bar(UiBlueprintType::SuperRaidEvent).DisplayProgress, 0) << "progress that went down starts from empty";
}

TEST_F(SmallEventPopupsTest, TheRaidPopupAnimatesEachTimeFromWhatWasShownAsItWasBound) {
    StartAll();
    State(TlEventType::Raid)->Progress = 3;
    Bar(UiBlueprintType::RaidEvent);
    State(TlEventType::Raid)->Progress = 5;
    EXPECT_EQ(Bar(UiBlueprintType::RaidEvent).DisplayProgress, 3);
    // The second opening ran up to 5, yet the third starts from 3 again: for this popup an opening
    // does not move the remembered value on, unlike the super raid above.
    State(TlEventType::Raid)->Progress = 7;
    EXPECT_EQ(Bar(UiBlueprintType::RaidEvent).DisplayProgress, 3);
    // Bar() has closed the window by now, but its view can still be found and keeps its last
    // state.
    EXPECT_EQ(Find("RaidEvent").GetComponentInChildren<SuperRaidEventView>()->State.Prize, "1,000");
}

TEST_F(SmallEventPopupsTest, APopupOpenedAsItsEventUnlockedHasTheClosedBadgeAnimate) {
    StartAll();
    auto& sidePanel = Get<EventSideBadges>();
    // The parameter says whether the event was just unlocked, and it ends up in the flag of the
    // side badges.
    Bar(UiBlueprintType::SuperAttackEvent, true);
    EXPECT_TRUE(sidePanel.AnimateClosedBadge);
    // Opening without a parameter counts as not unlocked and clears the flag set just before.
    Bar(UiBlueprintType::SuperAttackEvent);
    EXPECT_FALSE(sidePanel.AnimateClosedBadge);
    // The attack popup leaves the flag alone.
    sidePanel.AnimateClosedBadge = true;
    // The same false given to the super attack popup would clear the flag, so a flag that stays
    // true tells the two popups apart.
    Bar(UiBlueprintType::AttackEvent, false);
    EXPECT_TRUE(sidePanel.AnimateClosedBadge);
}

TEST_F(SmallEventPopupsTest, TheGemPopupNamesItsBonusAndLeadsToTheShop) {
    StartAll();
    Get<UiOrchestrator>().Open(UiBlueprintType::GemEvent);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::GemEvent); }, 2));
    Seconds(1);
    // The Multiplier of 2 from StartAll() reads as 100% more, because twice the gems is one full
    // amount on top.
    EXPECT_EQ(Find<Label>("GemEvent/SubTitle").Text(),
              "Every gem purchase gives 100% more gems while the event lasts!");
    Tap("GemEvent/Shop");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::GemEvent); }, 2));
    // The popup has to be gone first; the move to the shop section then gets up to 3 s of its own.
    EXPECT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == SectionIndex::Shop; }, 3));
}

TEST_F(ShippedSmallEventPopupsTest, WhileTimedEventsAreOffEachPopupClosesAtOnce) {
    StartAll();
    for (const UiBlueprintType window :
         {UiBlueprintType::SuperRaidEvent, UiBlueprintType::BetBigEvent, UiBlueprintType::GemEvent}) {
        Get<UiOrchestrator>().Open(window);
        // Leaves enough time for a window to open and stay, so finding it closed means it went by
        // itself. The events of StartAll() are the same as in the other tests; what differs is the
        // setting.
        Seconds(1.5f);
        EXPECT_FALSE(IsOpen(window)) << ToString(window);
    }
}

TEST_F(ShippedSmallEventPopupsTest, ASuperAttackPopupThatClosesAsItOpensStillHasTheClosedBadgeAnimate) {
    StartAll();
    auto& sidePanel = Get<EventSideBadges>();
    // The values alternate, so from the second round on the flag must really change and cannot
    // pass by keeping its former value.
    for (const bool unlocked : {false, true, false, true}) {
        Get<UiOrchestrator>().Open(UiBlueprintType::SuperAttackEvent, unlocked);
        Seconds(1.5f);
        ASSERT_FALSE(IsOpen(UiBlueprintType::SuperAttackEvent));
        EXPECT_EQ(sidePanel.AnimateClosedBadge, unlocked);
    }
}

// Needs no fixture, since a row works out its reward from its own fields.
TEST(BuildEventRewardTable, ARowIsOneSpecialToolboxHoldingItsChestCoinsAndShield) {
    BuildEventData row;
    row.ID = 1;
    row._coins = 500;
    row._chest = 2;
    row._shield = 30;
    const EventReward reward = row.GetRewardByVillage(4);
    EXPECT_EQ(reward.EventType, TlEventType::Build);
    // The coins are found inside the loot box, so the reward itself must hold none, or they would
    // be counted twice.
    EXPECT_EQ(reward.Coins, 0);
    ASSERT_TRUE(reward.LootBox);
    EXPECT_EQ(reward.LootBox->Visual, PlayerCurrency::ToolBoxSpecial(1));
    EXPECT_EQ(reward.LootBox->Currencies,
              (std::vector<PlayerCurrency>{
                  {CurrencyType::ChestSilver, 1}, PlayerCurrency::Coins(500), PlayerCurrency::ShieldMinutes(30)}));
    // Chest 2 gave a silver chest above, while 7 matches no kind and is left out: of the three
    // entries, coins and shield remain.
    row._chest = 7;
    EXPECT_EQ(row.GetReward().LootBox->Currencies.size(), 2u) << "no chest of an unknown kind";
}

TEST_F(SmallEventPopupsTest, TheBuildPopupClosesByEitherButtonAndEachFinishedStageShowsItsGift) {
    StartWith({Running(23, 2300)});
    State(TlEventType::Build)->Progress = 6;
    // Each round opens the window anew, because either button closes it.
    for (const char* button : {"BuildEvent/GotIt", "BuildEvent/Close"}) {
        Get<UiOrchestrator>().Open(UiBlueprintType::BuildEvent);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildEvent); }, 2));
        Seconds(1);
        Tap(button);
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildEvent); }, 2)) << button;
    }
    auto& watcher = Get<BuildEventController>();
    watcher.CheckReward();
    // Gives a reward window time to appear, so that its absence means something.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::EventReward)) << "6 of 10 points finish no stage";
    for (const int progress : {10, 20}) {
        // The progress is set directly, so nothing is shown until CheckReward() is called to
        // compare it with the stages.
        State(TlEventType::Build)->Progress = progress;
        watcher.CheckReward();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
        Seconds(1);
        Tap("EventReward/Collect");
        // The gift must be closed before the next round; otherwise the next wait would find this
        // window still open and pass without a second one.
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::EventReward); }, 2));
    }
    // Two finished stages: the stage has risen by one for each gift, and one bonus event was
    // recorded for each.
    EXPECT_EQ(State(TlEventType::Build)->Stage, 2);
    EXPECT_EQ(Events("EventBonus").size(), 2u);
}

} // namespace
