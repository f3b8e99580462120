/*
 * Covers the debug panel page that lists the decoration tasks by chapter and replays stories. The
 * fixture starts a development build, opens the panel and pages to that list. Most tests then send
 * events straight to the window's dispatcher instead of tapping rows, and compare the row view
 * data with what the services hold. Rows are shared pointers, so a test can keep one and watch the
 * panel update it.
 */
#include "competition/achievements/AchievementService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "tests/support/GameTest.h"
#include "tools/debug/DebugController.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/BaseWindowSimple.h"

#include <algorithm>

namespace {

using RowPtr = std::shared_ptr<DebugTaskItemViewData>;

class DebugStoryPageTest : public UnstartedGameTest {
protected:
    DebugStoryPageTest() {
        // Set before Start, so the game already comes up as a development build; the panel is
        // opened through its toggle afterwards.
        Options.Build.IsDevelopment = true;
        Start();
        Seconds(0.5f);
        Tap("ShowHideButton/Toggle");
        Seconds(0.3f);
        for (int page = 0; page < 3; ++page)
            Tap("Debug/NextPage");
        Seconds(0.1f);
    }

    DebugController& Panel() { return Get<DebugController>(); }
    // Reads through the panel's current state on each call. The tests call it again after a Send
    // instead of keeping the reference, since a chapter filter changes the list.
    const std::vector<RowPtr>& Rows() { return *Panel().State().ScenovaData.ItemGroupData; }

    // Skips the buttons and hands the payload to the window's handlers, then runs 0.1 seconds so
    // that work left for the next frame is done before the checks. std::any matches on the exact
    // type, so data must be passed as the type the handler expects, such as a RowPtr for a row
    // event.
    void Send(std::string subtype, std::any data) {
        Panel().GetWindow()->EventDispatcher().Dispatch({.Data = std::move(data), .EventSubtype = std::move(subtype)});
        Seconds(0.1f);
    }

    /// The task rows of chapter 1, in list order.
    std::vector<RowPtr> FirstChapterTasks() {
        // Copies the pointers and leaves out the chapter's heading row, so index 0 is the first
        // real task and the rows stay alive if the list changes.
        std::vector<RowPtr> tasks;
        for (const RowPtr& row : Rows())
            if (row->IsTask && row->TaskAddress.LocationAddress.Chapter == 1)
                tasks.push_back(row);
        return tasks;
    }

    // Asks the service rather than the rows' own IsDone, so it shows the real task state. The
    // result keeps the order of the rows and can be compared as a whole.
    std::vector<bool> Done(const std::vector<RowPtr>& rows) {
        std::vector<bool> done;
        for (const RowPtr& row : rows)
            done.push_back(Get<AltTaskService>().IsSubTaskComplete(row->TaskAddress));
        return done;
    }
};

TEST_F(DebugStoryPageTest, TheListHeadsEachChapterWithItsRowAndOffersEveryDecorationOfATask) {
    ASSERT_FALSE(Rows().empty());
    EXPECT_FALSE(Rows().front()->IsTask);
    EXPECT_EQ(Rows().front()->TaskAddress.LocationAddress.Chapter, 1);
    EXPECT_TRUE(std::ranges::is_sorted(Rows(), {}, &DebugTaskItemViewData::SortingIndex));
    auto& tasks = Get<AltTaskService>();
    for (const RowPtr& row : FirstChapterTasks()) {
        const auto config = tasks.GetTaskConfig(row->TaskAddress);
        ASSERT_TRUE(config);
        // Both ends are included: options 1 to 3 make 3 choices, and the row then has 4 entries,
        // because entry 0 is the one that takes the task back.
        const int choices = config->DecorSetup.OptionEnd - config->DecorSetup.OptionStart + 1;
        ASSERT_EQ(static_cast<int>(row->Options.size()), choices + 1) << row->Title;
        EXPECT_EQ(row->Options[0].Index, 0);
        EXPECT_EQ(row->Options[0].Option, AltTaskService::GetDefaultOptionForUncompletingTasks(config->Type));
        EXPECT_EQ(row->Options.back().Option, config->DecorSetup.OptionEnd);
    }

    Send("SET_CHAPTER", DebugInputButtonViewData{.Count = "2"});
    ASSERT_FALSE(Rows().empty());
    EXPECT_TRUE(
        std::ranges::all_of(Rows(), [](const RowPtr& row) { return row->TaskAddress.LocationAddress.Chapter == 2; }));
    EXPECT_EQ(std::ranges::count(Rows(), false, &DebugTaskItemViewData::IsTask), 1);
    Send("SET_CHAPTER", DebugInputButtonViewData{.Count = "x"});
    EXPECT_EQ(Rows().front()->TaskAddress.LocationAddress.Chapter, 2) << "a filter that does not parse changes nothing";
    Send("SET_CHAPTER", DebugInputButtonViewData{.Count = "0"});
    EXPECT_EQ(Rows().front()->TaskAddress.LocationAddress.Chapter, 1);
}

TEST_F(DebugStoryPageTest, ProgressCompletesTheChapterUpToATaskAndAllNoneTakesItBack) {
    const std::vector<RowPtr> tasks = FirstChapterTasks();
    // The third task is pressed and the fourth must stay undone, so fewer than four would prove
    // nothing and index out of range.
    ASSERT_GE(tasks.size(), 4u);
    Send(DebugTaskItemView::EventDebugItemProgressPressed, tasks[2]);
    std::vector<bool> expected(tasks.size(), false);
    expected[0] = expected[1] = expected[2] = true;
    EXPECT_EQ(Done(tasks), expected);
    EXPECT_TRUE(tasks[2]->IsDone);
    EXPECT_FALSE(tasks[3]->IsDone);
    EXPECT_EQ(Get<AchievementService>().CurrentAmount(AchievementType::Build), 3) << "mended on the next frame";

    // The chapter is only partly done here, with the pressed task and those before it, and one
    // press on its heading row clears it.
    Send(DebugTaskItemView::EventDebugItemAllNonePressed, Rows().front());
    EXPECT_EQ(Done(tasks), std::vector<bool>(tasks.size(), false));
    EXPECT_TRUE(Rows().front()->IsChapterAllNone);
}

TEST_F(DebugStoryPageTest, AnOptionSetsTheTaskAndTheRowColoursTheChosenButton) {
    const std::vector<RowPtr> tasks = FirstChapterTasks();
    // More than two entries means the undo entry plus at least two real choices, so Options[2]
    // exists and is not the first choice.
    const auto choice = std::ranges::find_if(tasks, [](const RowPtr& row) { return row->Options.size() > 2; });
    ASSERT_NE(choice, tasks.end());
    const RowPtr row = *choice;
    Send(DebugTaskItemView::EventDebugItemOptionPressed, row->Options[2]);
    EXPECT_TRUE(row->IsDone);
    EXPECT_EQ(row->SelectedOption, row->Options[2].Option);
    EXPECT_EQ(Get<AltTaskService>().GetTask(row->TaskAddress)->Option, row->Options[2].Option);
    std::vector<Color> colours = DebugTaskItemView::OptionColours(*row, DebugTaskItemView::ButtonCount);
    EXPECT_EQ(colours[2], DebugTaskItemView::ColorSelected);
    // Exactly one selected colour shows that the earlier choice lost its highlight.
    EXPECT_EQ(std::ranges::count(colours, DebugTaskItemView::ColorSelected), 1);

    Send(DebugTaskItemView::EventDebugItemDamagedPressed, row);
    EXPECT_TRUE(row->Damaged);
    Send(DebugTaskItemView::EventDebugItemOptionPressed, row->Options[0]);
    EXPECT_FALSE(row->IsDone);
    EXPECT_FALSE(row->Damaged) << "a task taken back is mended";
    colours = DebugTaskItemView::OptionColours(*row, DebugTaskItemView::ButtonCount);
    EXPECT_EQ(colours[0], DebugTaskItemView::ColorSelected);
}

} // namespace

namespace {

TEST_F(DebugStoryPageTest, ACustomStoryReplaysByItsKeyAndAnUnknownKeyChangesNothing) {
    Send("PLAY_CUSTOM_STORY", DebugCustomStoryViewData{.Key = "NoSuchStory"});
    EXPECT_TRUE(IsOpen(UiBlueprintType::Debug));
    EXPECT_FALSE(IsOpen(UiBlueprintType::Story));
    // Only the location fails to parse; the other numbers are valid, so this shows that one bad
    // field is enough to stop the replay.
    Send("PLAY_TASK_STORY", DebugStoryViewData{.Chapter = "1", .Location = "x", .Task = "boxes", .Type = "1"});
    EXPECT_FALSE(IsOpen(UiBlueprintType::Story));

    Send("PLAY_CUSTOM_STORY", DebugCustomStoryViewData{.Key = "SecondThoughts"});
    // Longer than the wait in Send, to give the panel time to close and the story window time to
    // open.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::Debug));
    EXPECT_TRUE(IsOpen(UiBlueprintType::Story));
}

} // namespace
