/*
 * Exercises the building's chapters, tasks, rewards and stories against tables small enough to
 * count by hand. The fixture swaps its rows into the Library and rebuilds the player's chapters
 * from them; the tests then drive the services through the fixture's helpers. Tokens buy tasks,
 * finished tasks offer the ones that needed them, and a finished chapter lets the next one open.
 * Prices, boxes and stories that a test needs in addition are put in by the test itself.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryService.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using enum CurrencyType;
using testing::ElementsAre;
using Change = ChapterService::ChapterChangeError;
using Verdict = AltTaskCompletion::Error;

/// The game with two small chapters of its own in place of the shipped ones.
class AltServicesTest : public GameTest {
protected:
    AltServicesTest() {
        // Chapter 3 leaves out Available, which is what makes changing to it fail with
        // NotAvailable.
        Replace(&AltChapterConfig::ChapterId, R"([
            {"ChapterId": 1, "Available": true}, {"ChapterId": 2, "Available": true}, {"ChapterId": 3}])");
        // Sofa needs junk, while hat needs nothing and lamp waits in chapter 2. The empty part in
        // sofa's slot list is deliberate input: a test expects it to be skipped. All of chapter 1
        // costs 2 + 4 + 1 = 7 tokens.
        Replace(&AltTaskConfig::Address, R"([
            {"Chapter": 1, "Task": 1, "Subtask": "junk", "Type": 2, "Order": 1, "CostToken": 2, "RewardFame": 7,
             "Slot": "corner", "DecorBase": "junk"},
            {"Chapter": 1, "Task": 1, "Subtask": "sofa", "Type": 3, "Order": 2, "CostToken": 4, "ReqSubTask": "junk",
             "Slot": "corner,,rug", "DecorBase": "sofa", "OptionStart": 1, "OptionEnd": 3},
            {"Chapter": 1, "Task": 2, "Subtask": "hat", "Type": 1, "Order": 1, "CostToken": 1,
             "Slot": "hat", "OptionStart": 1, "OptionEnd": 1},
            {"Chapter": 2, "Task": 1, "Subtask": "lamp", "Type": 1, "Order": 1, "CostToken": 1}])");
        Replace(&DialogEntry::Address, "[]");
        Get<AltBuildingSettings>().TicketsForTask = {3, 5};
        // The base fixture has already set the game up, so the saved chapters are cleared before
        // they are built again from the new rows. This must come after the tables are replaced.
        Chapters.GetPlayerData()->Chapters.Clear();
        Chapters.SetUpPlayerData();
    }

    // The member pointer names the field that a row is filed under, and Row and Key are deduced
    // from it, so a call needs no template arguments.
    template <class Row, class Key>
    void Replace(Key Row::* key, const char* json) {
        const auto table = std::make_shared<ComponentRepository<Row, Key>>(key);
        for (const auto& row : FromJson<std::vector<std::shared_ptr<Row>>>(Json::Parse(json)))
            table->Add(row);
        Get<Library>().Patch(table);
    }

    // Gives the difference, which is negative when the balance is above the target: from 9 tokens,
    // SetTokens(1) gives -8.
    void SetTokens(int count) { Give(BuildToken, count - Balance(BuildToken)); }

    // Adds exactly the current price to the balance, so a test need not provide tokens first and
    // what it held before is left over. The task must already be offered. A failed assertion
    // leaves only this helper, and the test goes on.
    void Complete(const TaskAddress& task) {
        Give(BuildToken, *Tasks.GetTokenCost(task));
        ASSERT_TRUE(Tasks.TryCompleteTask(task));
    }

    // Reads the JSON into the DynamicConfig that the Library already holds, then announces a
    // server refresh. The signal has to come second, so that whoever reacts to it finds the new
    // values.
    void Reconfigure(const char* json) {
        ReadJson(Json::Parse(json), *Get<Library>().Get<DynamicConfig>());
        Get<SignalBus>().Fire(LoadCompletedSignal{LoadingType::ServerRefresh});
    }

    /// The room's slots, as "slot=pictureOption".
    std::vector<std::string> Room() {
        // A slot without a picture shows an empty name, as in "rug=0". The number is the option,
        // so "corner=junk1" is option 1 of the picture junk.
        std::vector<std::string> shown;
        const auto settings = Chapters.GetPlayerLocationDecorations({1, 1});
        for (const DecorViewSetting& slot : *settings)
            shown.push_back(
                Format("{}={}{}", slot.Data.Address.Slot.Value(), slot.UriBase.Value(), slot.Data.DecorationID));
        return shown;
    }

    const TaskAddress Junk{{1, 1}, "junk"}, Sofa{{1, 1}, "sofa"}, Hat{{1, 2}, "hat"}, Lamp{{2, 1}, "lamp"};
    // These references are set before the constructor's body runs, which already uses Chapters.
    ChapterService& Chapters = Get<ChapterService>();
    AltTaskService& Tasks = Get<AltTaskService>();
};

TEST_F(AltServicesTest, ATaskIsPaidOnceAndOffersWhatNeededIt) {
    // Three different refusals: sofa still waits for junk, lamp belongs to a chapter that is not
    // open yet, and "none" has no row.
    EXPECT_EQ(Tasks.CanCompleteTask(Sofa).State, Verdict::NotOffered);
    EXPECT_EQ(Tasks.CanCompleteTask(Lamp).State, Verdict::Other);
    EXPECT_EQ(Tasks.CanCompleteTask({{1, 1}, "none"}).State, Verdict::NoSuchTask);
    // Junk costs 2, so with 1 token the refusal names the 1 that is missing.
    SetTokens(1);
    EXPECT_THAT(Tasks.TryCompleteTask(Junk).MissingFunds, ElementsAre(PlayerCurrency::BuildToken(1)));

    SetTokens(9);
    const int64_t tickets = Balance(Tickets);
    // Junk has no options to choose between, so starting it also pays and completes it: 9 - 2
    // leaves 7 tokens, the row pays 7 fame and the settings 3 tickets. The second attempt must
    // change none of these.
    Tasks.StartTask(Junk);
    EXPECT_EQ(Tasks.TryCompleteTask(Junk).State, Verdict::AlreadyCompleted);
    EXPECT_EQ(Balance(BuildToken), 7);
    EXPECT_EQ(Balance(Fame), 7);
    EXPECT_EQ(Balance(Tickets), tickets + 3);
    EXPECT_EQ(Events("alt-task-completed").size(), 1u);

    // Sofa offers options 1 to 3, so it stays in progress after the start, and its 4 tokens are
    // taken only by TryCompleteTask.
    Tasks.StartTask(Sofa);
    EXPECT_TRUE(Tasks.IsTaskInProgress(Sofa));
    EXPECT_EQ(Balance(BuildToken), 7) << "a choice is paid for when it is made";
    EXPECT_TRUE(Tasks.TryCompleteTask(Sofa));
    EXPECT_FALSE(Tasks.CurrentlySettingUp);
}

TEST_F(AltServicesTest, TheServerSetsPricesAndFameWaitsForItsBadge) {
    // The entry raises junk from the 2 of its row to 6. Its 25 tickets do not reach lamp, which
    // keeps the 5 from the settings.
    Reconfigure(R"({"AltTaskCosts": [{"ID": 1, "Cost": {"Type": "BuildToken", "Count": 6}, "Tickets": 25}]})");
    Get<AltBuildingSettings>().FameSettings.FameBadgeTasksRequired = 1;
    EXPECT_EQ(Tasks.GetTokenCost(Junk), 6);
    EXPECT_EQ(Tasks.GetNumTicketsForTask(Lamp), 5);
    // Junk's row pays 7 fame, but with a badge that asks for one task the balance stays at 0 and
    // the completed village is logged instead.
    Complete(Junk);
    EXPECT_EQ(Balance(Fame), 0);
    EXPECT_EQ(Events("village-completed").size(), 1u);
}

TEST_F(AltServicesTest, ChaptersOpenOneAfterTheOther) {
    EXPECT_EQ(Chapters.ChangeChapter(1), Change::AlreadyOnChapter);
    Complete(Junk);
    Complete(Sofa);
    // Hat is still open, so chapter 1 can neither be finished nor left for chapter 2.
    EXPECT_EQ(Chapters.ChangeChapter(2), Change::CannotUnlock);
    EXPECT_FALSE(Chapters.TryFinishChapter(1));

    Complete(Hat);
    EXPECT_EQ(Chapters.GetChapter(1)->Status, ChapterStatus::Finished) << "by the window that celebrates it";
    // False this time because the chapter is already finished, not because a task is missing.
    EXPECT_FALSE(Chapters.TryFinishChapter(1));
    EXPECT_EQ(Chapters.ChangeChapter(3), Change::NotAvailable);
    // The first visit unlocks the chapter and offers its tasks; going back to chapter 1 is a plain
    // Success. Setting the player data up again moves the player from chapter 1 to chapter 2.
    EXPECT_EQ(Chapters.ChangeChapter(2), Change::SuccessUnlocked);
    EXPECT_EQ(Tasks.GetTask(Lamp)->Status, TaskStatus::Offered);
    EXPECT_EQ(Chapters.ChangeChapter(1), Change::Success);
    Chapters.SetUpPlayerData();
    EXPECT_EQ(Chapters.GetCurrentChapter(), 2);
}

TEST_F(AltServicesTest, BoardGamePlayersAreRewardedRollsForEnergyWhileTheTableKeepsItsEnergy) {
    Get<Library>().Get<AltChapterConfig, int>(1)->Reward = {{Energy, 5}, {Coins, 100}};
    // A reference to the live list, so changing it switches the player's group without a refresh.
    auto& groups = Get<Library>().Get<GameStats>()->TestGroups;
    groups = {"board_game"};
    // The second call would show it if the first had written Rolls into the table's own reward,
    // and so would the Energy expected once the group is gone.
    for (int call = 0; call < 2; ++call)
        EXPECT_THAT(Chapters.GetChapterRewards(1), ElementsAre(PlayerCurrency{Rolls, 5}, PlayerCurrency{Coins, 100}));
    groups.clear();
    EXPECT_THAT(Chapters.GetChapterRewards(1), ElementsAre(PlayerCurrency{Energy, 5}, PlayerCurrency{Coins, 100}));
}

TEST_F(AltServicesTest, ASlotShowsItsLastDoneTaskAndAPreviewIsNotKept) {
    const DecorAddress corner{{1, 1}, "corner"};
    // Before junk is done the corner shows option 1 of its picture, and afterwards option 0. The
    // slot's task moves on from junk to sofa at the same time.
    EXPECT_THAT(Room(), ElementsAre("corner=junk1", "rug=0"));
    EXPECT_EQ(Chapters.GetTaskAddress(corner), Junk);
    SetTokens(2);
    Tasks.StartTask(Junk);
    EXPECT_THAT(Room(), ElementsAre("corner=junk0", "rug=0"));
    EXPECT_EQ(Chapters.GetTaskAddress(corner), Sofa);

    const auto options = Chapters.GetSubtaskDecoration(Sofa);
    ASSERT_EQ(options.size(), 3u) << "each once, however many slots there are";
    // Index 2 is option 3, and rug comes second in it, directly after corner, because the empty
    // part of "corner,,rug" gives no slot.
    EXPECT_EQ(options[2].at(1).Data, (DecorData{{{1, 1}, "rug"}, 3}));

    int announced = 0;
    Get<SignalBus>().Subscribe<AltDecorationChangedSignal>(
        this, [&](const AltDecorationChangedSignal& change) { announced = change.DecorData.at(0).DecorationID; });
    // With true the change is only a preview: the signal carries option 3, yet the task's saved
    // option stays 0.
    Chapters.ChangeDecoration(corner, 3, true);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(Tasks.GetTask(Sofa)->Option, 0);
    // Without the flag the choice is kept. It is made through corner but holds for the whole task,
    // so rug shows option 2 as well; rug has no picture name, since DecorBase gives just the one.
    Chapters.ChangeDecoration(corner, 2);
    Complete(Sofa);
    EXPECT_THAT(Room(), ElementsAre("corner=sofa2", "rug=2"));
}

TEST_F(AltServicesTest, TokensAreSpentInTheOrderOfTheTasks) {
    // A missing row reads as an empty name, which is how the cases below write "no task".
    const auto name = [](const auto& row) { return row ? row->Address.Task.Value() : ""; };
    const struct {
        int Tokens, Affordable, Planned;
        bool SofaPurchasable;
        // One token buys nothing although hat costs 1, because junk stands before it. Three tokens
        // afford junk and hat, which are both offered now, but the plan takes junk and then stops
        // at sofa. Six cover junk and sofa, 2 + 4, and seven the whole chapter. Nothing is spent
        // between the cases, so the tasks stay as they were.
        const char *Next, *Current;
    } cases[] = {{1, 0, 0, false, "sofa", "junk"}, {2, 1, 1, false, "sofa", "junk"}, {3, 2, 1, false, "hat", "sofa"},
                 {4, 2, 1, false, "hat", "lamp"},  {6, 2, 2, true, "hat", ""},       {7, 2, 3, true, "", ""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Tokens);
        SetTokens(each.Tokens);
        EXPECT_EQ(Tasks.HaveAffordableTasks(1), each.Affordable);
        EXPECT_EQ(std::ssize(Tasks.GetBuildAllData(1, each.Tokens, 20).Tasks), each.Planned);
        EXPECT_EQ(Tasks.IsTaskPurchasable(Sofa), each.SofaPurchasable);
        EXPECT_EQ(name(Tasks.TryGetNextTaskConfig()), each.Next);
        EXPECT_EQ(name(Tasks.TryGetCurrentTaskConfig()), each.Current);
    }
    // The last argument limits the number of tasks: of 7 tokens, the first two tasks use 6.
    EXPECT_EQ(Tasks.GetBuildAllData(1, 7, 2).TotalPrice, 6);
}

TEST_F(AltServicesTest, SavedTasksFollowAChangedTable) {
    // A reference into the player's data, so the assignment below replaces what is saved.
    AltTaskList& saved = Chapters.GetChapter(1)->Tasks;
    saved = {std::make_shared<AltTaskData>(TaskAddress{{1, 1}, "gone"}),
             std::make_shared<AltTaskData>(Sofa, 9, TaskStatus::Done)};
    // The task without a row is dropped. Sofa stays done, but its option 9 lies outside 1 to 3 and
    // becomes 1. Junk is added as done because the finished sofa needed it, and hat is added as
    // offered.
    Tasks.ValidateAllTasks(1);
    EXPECT_EQ(ToJson(saved).ToText(),
              ToJson(std::vector<AltTaskData>{
                         {Junk, 0, TaskStatus::Done}, {Sofa, 1, TaskStatus::Done}, {Hat, 0, TaskStatus::Offered}})
                  .ToText());
}

TEST_F(AltServicesTest, BonusBoxesAreMergedAndPaidOnce) {
    // The boxes stand in falling order of TaskAmount, and each amount has its own digit, so the
    // sum tells which were paid. Two finished tasks earn 300 + 20 = 320; the box for three tasks
    // would make it 321.
    Reconfigure(R"({"AltTaskBonusRewardDatas": [
        {"ChapterId": 1, "TaskAmount": 3, "Rewards": [{"Type": "Coins", "Count": 1}]},
        {"ChapterId": 1, "TaskAmount": 2, "Rewards": [{"Type": "Coins", "Count": 20}]},
        {"ChapterId": 1, "TaskAmount": 1, "Rewards": [{"Type": "Coins", "Count": 300}]}]})");
    auto& rewards = Get<AltRewardService>();
    Complete(Junk);
    Complete(Hat);
    const int64_t coins = Balance(Coins);
    const auto claims = rewards.GetTaskBonusRewardClaims();
    EXPECT_THAT(rewards.ClaimAltTaskBonusRewards(claims), ElementsAre(PlayerCurrency::Coins(320)));
    // Hands in the same claims again, which by now are paid and must add nothing.
    rewards.ClaimAltTaskBonusRewards(claims);
    EXPECT_EQ(Balance(Coins), coins + 320);
    EXPECT_TRUE(rewards.GetTaskBonusRewardClaims().empty());
}

TEST_F(AltServicesTest, TheLastTaskQueuesItsStoriesInTheOrderOfPlay) {
    // The rows are listed in the reverse of the order in which they must be played.
    Replace(&DialogEntry::Address, R"([
        {"SerializedAddress": {"Chapter": 1, "Type": 4}}, {"SerializedAddress": {"Chapter": 1, "Target": 2, "Type": 2}},
        {"SerializedAddress": {"Chapter": 1, "Target": 1, "Task": "sofa", "Type": 1}}])");
    auto& stories = Get<StoryService>();
    bool started = false;
    stories.TryQueueStory(Junk, TriggerType::Pre, true, [&] { started = true; });
    EXPECT_TRUE(started) << "there is no story to wait for";
    Complete(Junk);
    Complete(Hat);
    // Hat is the only subtask of task 2, yet the row with Target 2 is not queued here. It comes
    // with sofa, once both tasks of the chapter are done.
    EXPECT_FALSE(stories.HasStoryQueued());

    Complete(Sofa);
    std::vector<TriggerType> played;
    // Each dequeued story becomes the player's LastDialog, from which its type is noted.
    while (stories.TryDequeueNext())
        played.push_back(Chapters.GetPlayerData()->LastDialog.Address.Type);
    EXPECT_THAT(played, ElementsAre(TriggerType::Post, TriggerType::GroupComplete, TriggerType::ChapterEnd));
}

} // namespace
