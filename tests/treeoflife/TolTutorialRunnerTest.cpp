// The tree of life's tutorial: its saved step, the alignment for players who got ahead, the runner's start and end,
// and what its tasks and popups wait for.

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/TutorialData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/system/Resources.h"
#include "game/tutorial/scripted/SubtaskService.h"
#include "game/tutorial/scripted/TaskService.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "game/tutorial/scripted/window/TutorialController.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/tutorial/TolTutorial.h"
#include "treeoflife/tutorial/TolTutorialTasks.h"
#include "treeoflife/tutorial/TreeOfLifeTutorial.h"
#include "treeoflife/windows/getwork/TolJeepsAssignedSignal.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// Drives the tutorial mostly without its windows: tests set the saved flags and step in the
// profile, fire the signals that the game would fire, and read the record back.
class TolTutorialRunnerTest : public GameTest {
protected:
    TolTutorialRunnerTest() { Give(CurrencyType::Tickets, 50); }

    TolCache& Tree() const { return *Get<Library>().Get<TolCache>(); }
    TutorialData& Saved() const { return *Get<Library>().Get<TutorialData>(); }
    TolTutorial& Steps() const { return Get<TolTutorial>(); }
    // Fires the signal of a button press without looking for a button, so a task can be moved on
    // with no window open.
    void Press(std::string button) { Get<SignalBus>().Fire(PressedButtonSignal{std::move(button)}); }
    // Sets the four task flags and leaves the step and the seen mark alone, unlike assigning an
    // empty tutorial record, which resets those too.
    void Flags(bool assign, bool collect, bool refresh, bool outro) {
        TreeOfLife::TutorialCache& tutorial = Tree().Tutorial;
        tutorial.AssignTask = assign, tutorial.CollectRewardTask = collect;
        tutorial.RefreshGoodsTask = refresh, tutorial.OutroTask = outro;
    }
    // Creates a task by its type name and loads it with no subtasks, so that its progress depends
    // on signals alone. The task comes back loaded but not started; the caller starts it and ends
    // it.
    std::shared_ptr<Task> MakeTask(std::string_view type) {
        const auto tasks = Services().ResolveNew<TaskService>();
        auto task = tasks->Create(type);
        task->Load(Json::Object({{"type", type}, {"subtasks", Json::Array()}}), TutorialEventType::TreeOfLife);
        return task;
    }
};

TEST_F(TolTutorialRunnerTest, TheStepCountsFromZeroAndTheTutorialRunsUntilAllFourTasksAreDone) {
    EXPECT_TRUE(Steps().IsActive());
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 0);
    EXPECT_EQ(Steps().IncreaseStepIndex(), 0) << "the step before the increase";
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 1);
    // Three tasks out of four are not enough to end the tutorial.
    Flags(true, true, true, false);
    EXPECT_TRUE(Steps().IsActive());
    Steps().SetCompleted();
    EXPECT_FALSE(Steps().IsActive());
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 1) << "completing leaves the step";
    // The order matters: the left side marks the tutorial as seen and reports success, and only
    // then is the mark read.
    EXPECT_TRUE(Steps().SetSeen() && Steps().HasSeen());
}

TEST_F(TolTutorialRunnerTest, APlayerWhoGotAheadStartsAtTheStepOfWhatIsLeft) {
    // The three flags after the name describe the profile to set up; the step and the flags after
    // it are what the alignment should produce.
    struct Case {
        const char* name;
        bool created, melon, nothingGrowing;
        int step;
        bool seen, assign, collect, refresh;
    };
    // The further the player got, the later the start: a watermelon in hand skips the first task,
    // a tree with nothing growing skips two, and a tree refreshed before skips all four.
    for (const Case& c : {Case{"new tree", false, false, false, 0, false, false, false, false},
                          Case{"refreshed before", true, false, false, 6, true, true, true, true},
                          Case{"holds a watermelon", false, true, false, 3, true, true, false, false},
                          Case{"nothing grows", false, false, true, 5, true, true, true, false}}) {
        // The cases share one profile, so the tutorial record is emptied first; otherwise the
        // flags of one case would carry over into the next.
        Tree().Tutorial = {};
        Tree().Progress.Created = c.created ? ServerTime::Now() : DateTime();
        Tree().Currencies.Resources[TolResources::Watermelon] = c.melon ? 1 : 0;
        // A field without goods cannot be growing, so it stays inactive in every case.
        for (TolResourceProgress& field : Tree().Progress.Resources)
            field.Active = !c.nothingGrowing && field.Amount > 0;
        // The collected marks are never taken back, so a case placed after this one would start
        // with all its fields collected.
        if (c.nothingGrowing)
            for (TolResourceProgress& field : Tree().Progress.Resources)
                field.Collected = true;
        Get<TreeOfLifeTutorial>().CheckTolTutorialData();
        const TreeOfLife::TutorialCache& tutorial = Tree().Tutorial;
        EXPECT_EQ(tutorial.StepIndex, c.step) << c.name;
        EXPECT_EQ(tutorial.SeenOnce, c.seen) << c.name;
        EXPECT_EQ(tutorial.AssignTask, c.assign) << c.name;
        EXPECT_EQ(tutorial.CollectRewardTask, c.collect) << c.name;
        EXPECT_EQ(tutorial.RefreshGoodsTask, c.refresh) << c.name;
        // The outro shares the column of the refresh task: in each of these cases the two are
        // either both done or both open.
        EXPECT_EQ(tutorial.OutroTask, c.refresh) << c.name;
    }
}

TEST_F(TolTutorialRunnerTest, AFinishedTutorialEndsAtOnceAndAnActiveOnePlaysAgain) {
    Saved().FinishedTol = true;
    Flags(true, true, true, true);
    Get<TreeOfLifeTutorial>().Start();
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::Tutorial));
    EXPECT_FALSE(Steps().IsActive());

    // The saved end stays true here; only the task flags are taken back, so that the two disagree.
    Flags(false, false, false, false);
    Get<TreeOfLifeTutorial>().Start();
    Seconds(1);
    EXPECT_TRUE(Get<TreeOfLifeTutorial>().Active) << "a saved end does not hold while the tasks are undone";
    EXPECT_TRUE(IsOpen(UiBlueprintType::Tutorial));
    // The replay starts from the first task.
    EXPECT_EQ(Get<TreeOfLifeTutorial>().CurrentTaskId(), 0);
}

TEST_F(TolTutorialRunnerTest, ARefreshedTreeSkipsEveryTaskAndSavesTheEndUnlessTheTutorialIsSwitchedOff) {
    // A creation time makes the tree look refreshed before, the state in which the alignment marks
    // all four tasks as done.
    Tree().Progress.Created = ServerTime::Now();
    Get<GameSettingsSettings>().DisableTutorial = true;
    Get<TreeOfLifeTutorial>().Start();
    EXPECT_FALSE(Get<TreeOfLifeTutorial>().Active);
    // With the tutorial switched off nothing is saved as finished, so switching it on again still
    // lets the start below do its work.
    EXPECT_FALSE(Saved().FinishedTol);

    Get<GameSettingsSettings>().DisableTutorial = false;
    Get<TreeOfLifeTutorial>().Start();
    EXPECT_FALSE(Get<TreeOfLifeTutorial>().Active);
    // The end is saved within the start itself; no frame has run in between.
    EXPECT_TRUE(Saved().FinishedTol);
    // Gives a window that might open late the time to show up before the test says that there is
    // none.
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::Tutorial));
}

TEST_F(TolTutorialRunnerTest, TheTasksMoveTheStepAndSetTheirFlags) {
    const auto assign = MakeTask("TolAssignJeepsTask");
    assign->Start(false);
    Press("TutorialNextStep");
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 1);
    Press("SomethingElse");
    Get<SignalBus>().Fire<TolJeepsAssignedSignal>();
    EXPECT_TRUE(Tree().Tutorial.AssignTask && assign->IsCompleted());
    // Each task is ended before the next one starts, so only one is running at a time.
    assign->End();

    const auto trade = MakeTask("TolCollectRewardTask");
    trade->Start(false);
    Get<SignalBus>().Fire<TolExchangePopupClosedSignal>();
    EXPECT_FALSE(trade->IsCompleted()) << "closing without a trade does nothing";
    Get<SignalBus>().Fire<TolChestClaimedSignal>();
    EXPECT_TRUE(Tree().Tutorial.CollectRewardTask);
    // The step was 1 after the first button press, so this also shows that neither the unrelated
    // button nor the assigned cars moved it.
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 2) << "a trade moves the step on";
    trade->End();

    const auto refresh = MakeTask("TolRefreshGoodsTask");
    refresh->Start(false);
    Get<SignalBus>().Fire<TolGoodsRefreshedSignal>();
    EXPECT_TRUE(Tree().Tutorial.RefreshGoodsTask);
    refresh->End();

    // Set by hand to two steps before the end. The first press leads to 5 and leaves the task
    // open, the second leads to 6 and completes it.
    Tree().Tutorial.StepIndex = 4;
    const auto outro = MakeTask("TolOutroTask");
    outro->Start(false);
    Press("TutorialNextStep");
    EXPECT_FALSE(Tree().Tutorial.OutroTask) << "step 5 is not the last";
    Press("TutorialNextStep");
    EXPECT_TRUE(Tree().Tutorial.OutroTask);
    EXPECT_EQ(Steps().GetCurrentStepIndex(), 6);
    // The four flags were set one by one by the tasks above, and the last of them ends the
    // tutorial.
    EXPECT_FALSE(Steps().IsActive());
    outro->End();
}

TEST_F(TolTutorialRunnerTest, APopupShowsOnlyOnItsScreenAtItsStepWithGoodsAndCarsAsItAsks) {
    // Serves only as the owner of the popups and is never started.
    const auto task = MakeTask("TolOutroTask");
    const auto subtasks = Services().ResolveNew<SubtaskService>();
    // Starts from a popup that fits the tree's screen at step 2 and lets the extra members replace
    // or add to that, so each case differs from a passing one only in what it names.
    const auto popup = [&](Json extra) {
        Json entry = Json::Object({{"type", "SimpleTolPopup"}, {"ui", "TreeOfLife"}, {"StepId", 2}});
        for (const auto& [key, value] : extra.Members())
            entry.Set(key, value);
        return subtasks->LoadSubtask(*task, entry, false);
    };
    Get<UiOrchestrator>().Open(UiBlueprintType::TreeOfLife);
    Seconds(1);
    Tree().Tutorial.StepIndex = 2;
    EXPECT_TRUE(popup(Json::Object())->CanComplete());
    EXPECT_FALSE(popup(Json::Object({{"ui", "TolManage"}}))->CanComplete()) << "another screen";
    EXPECT_FALSE(popup(Json::Object({{"StepId", 3}}))->CanComplete()) << "another step";
    // Built without the helper, because the helper puts in a step and this case needs an entry
    // that has none.
    EXPECT_FALSE(subtasks->LoadSubtask(*task, Json::Object({{"type", "SimpleTolPopup"}, {"ui", "TreeOfLife"}}), false)
                     ->CanComplete())
        << "a popup without a step shows at none";

    // One popup is asked twice, before and after the apple arrives, so the goods are looked up at
    // each question and not when the popup is loaded.
    const auto waitsForGoods = popup(Json::Object({{"NeedWaitForGoods", true}}));
    Give(CurrencyType::TolGoldBar, 5);
    EXPECT_FALSE(waitsForGoods->CanComplete()) << "gold bars are no goods";
    Give(CurrencyType::TolApple, 1);
    EXPECT_TRUE(waitsForGoods->CanComplete());

    // The wanted numbers of cars may be written as a text with commas or as an array; both forms
    // are covered here.
    EXPECT_FALSE(popup(Json::Object({{"CarsAssign", "2,3"}}))->CanComplete()) << "the car window chose 1";
    EXPECT_TRUE(popup(Json::Object({{"CarsAssign", Json::Parse("[1]")}}))->CanComplete());
}

TEST_F(TolTutorialRunnerTest, EveryLineOfTheScriptFitsOnItsPopup) {
    Get<UiOrchestrator>().Open<TutorialController>();
    Seconds(0.5f);
    const Json script = Json::Parse(*Get<Resources>().TryLoad("TolTutorial"));
    int lines = 0;
    for (const Json& task : script["data"].Items())
        for (const Json& subtask : task["subtasks"].Items()) {
            const Json& line = subtask["subdata"];
            // Puts the line straight into the tutorial's view data, so every popup of the script
            // can be shown without playing the tasks that lead to it.
            Get<Tutorial>().ViewData = {.Type = TutorialType::TOLPOPUP, .SubData = line};
            // The popup gets time to show the new line before it is measured.
            Seconds(0.6f);
            ++lines;
            const SceneObject& popup = Find("TolPopup");
            ASSERT_TRUE(popup.IsActiveInHierarchy());
            // On the panel, not over its edge.
            const Rect panel = popup.Children().front()->WorldRect();
            // A part lies wholly inside the panel exactly when its overlap with the panel equals
            // the part itself. Hidden parts are skipped, since they have nothing to show.
            for (const SceneObject* part : {popup.FindDeep("Text"), popup.FindDeep("Next")})
                if (part->IsActiveInHierarchy())
                    EXPECT_EQ(panel.Intersection(part->WorldRect()), part->WorldRect())
                        << line["title"].ToPlainText() << " " << part->Name();
        }
    // Without this count a script with no lines would pass, as the loops would have nothing to
    // check.
    EXPECT_GT(lines, 10);
}

} // namespace
