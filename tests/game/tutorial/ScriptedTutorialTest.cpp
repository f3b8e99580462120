// The scripted tutorial engine: the switch that keeps its main script off, the book of steps, and the shipped script
// played as if the switch were on.

#include "game/tutorial/scripted/Tutorial.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/TutorialData.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "game/tutorial/scripted/SubtaskService.h"
#include "game/tutorial/scripted/Task.h"
#include "game/tutorial/scripted/TaskService.h"
#include "game/tutorial/scripted/TutorialEventType.h"
#include "game/tutorial/scripted/TutorialStatusCache.h"
#include "game/tutorial/scripted/TutorialStatusCheckService.h"
#include "game/tutorial/scripted/catalogue/Subtasks.h"
#include "tests/support/GameTest.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

// Leaves the two times out of the comparison, for tests where the play time is not set by hand.
auto StepIs(int step, TutorialStatus status) {
    return testing::AllOf(Field(&TutorialStepCache::Step, step), Field(&TutorialStepCache::Status, status));
}

class ScriptedTutorialTest : public GameTest {
protected:
    Tutorial& Runner() const { return Get<Tutorial>(); }
    std::vector<TutorialStepCache>& MainSteps() const { return Get<Library>().Get<TutorialStatusCache>()->Lists.Main; }
    bool Shows(std::string_view part) const { return Find("Tutorial/" + std::string(part)).IsActiveInHierarchy(); }
    // Sends the signal a button would send, so a test can report a press without the button being
    // on screen.
    void Press(std::string button) { Get<SignalBus>().Fire(PressedButtonSignal{std::move(button)}); }
    // Sets the clock from which the book takes the start and end times of its steps.
    void PlayTime(int64_t seconds) { Get<Library>().Get<GameStats>()->TotalPlaySeconds = seconds; }
};

TEST_F(ScriptedTutorialTest, TheLoginSwitchesTheMainScriptOffAndEveryTaskCountsAsCompleted) {
    EXPECT_FALSE(Runner().Active);
    // While the script is off, even a type that does not exist counts as completed, so code that
    // waits for a task is not held up.
    EXPECT_TRUE(Runner().IsTaskCompleted("BuildBuilding") && Runner().IsTaskCompleted("NoSuchType"));
    EXPECT_FALSE(IsOpen(UiBlueprintType::Tutorial));
    // The exact text is compared, so a renamed, added or reordered field of the saved data shows
    // up here.
    EXPECT_EQ(ToJson(TutorialData{}).ToText(), R"({"Finished":false,"FinishedTol":false,"Version":0,"VersionTol":0})");

    // The factories know every key of the scripts, exactly as it is spelt.
    const auto taskService = Services().ResolveNew<TaskService>();
    TaskService& tasks = *taskService;
    for (const char* type : {"BuildBuilding", "EnterUserName", "SpinTutorial", "AttackTutorial", "RaidTutorial",
                             "ShieldTutorial", "FinalBuildBuilding", "Autospin", "Autospin2", "DailySpinTutorial",
                             "PlayroomToLTutorial", "FakeTask", "AutoDealTask", "Achievement", "PuzzleTutorial"})
        EXPECT_TRUE(tasks.Create(std::string_view(type))) << type;
    // Keys are case-sensitive: "Autospin" is known, "autospin" gives no task.
    EXPECT_FALSE(tasks.Create(std::string_view("autospin")));
    // A subtask is loaded for a task, and any known one will do here.
    const auto task = tasks.Create(std::string_view("FakeTask"));
    const auto subtaskService = Services().ResolveNew<SubtaskService>();
    SubtaskService& subtasks = *subtaskService;
    const auto subtask = [&](std::string_view type) {
        return subtasks.LoadSubtask(*task, Json::Object({{"type", type}}), false);
    };
    for (const char* type : {"IntroMessage",
                             "BuildPointer",
                             "BuildFinished",
                             "EnterUserName",
                             "GoToSpinner",
                             "HintToSpin",
                             "SlingToAttack",
                             "ShieldsWillProtect",
                             "AttackTutorialPopup",
                             "RaidTutorial",
                             "ChooseSomething0",
                             "AutospinTutorial",
                             "PopupPointer",
                             "DailySpinSectionPointer",
                             "DailySpinPointer",
                             "PlayroomToLPointerSubtask",
                             "GoToTOL",
                             "OpenAchievementMenu",
                             "OpenAchievementMenu2",
                             "CollectAchievement",
                             "PuzzleButtonPointer"})
        EXPECT_TRUE(subtask(type)) << type;
    // An unknown type gives a null subtask and does not throw, which lets a script with such an
    // entry carry on.
    EXPECT_FALSE(subtask("Dialog"));
    // Compares the classes of the objects made, not of the pointers, since typeid looks through a
    // reference to a polymorphic type. Several keys may share one class.
    const auto sameClass = [](const auto& a, const auto& b) { return typeid(*a) == typeid(*b); };
    EXPECT_TRUE(sameClass(tasks.Create(std::string_view("Autospin")), tasks.Create(std::string_view("Autospin2"))));
    EXPECT_TRUE(sameClass(subtask("DailySpinSectionPointer"), subtask("DailySpinPlayroomPointer")));
    EXPECT_TRUE(sameClass(subtask("PuzzleButtonPointer"), subtask("PuzzlePlayroomPointer")));
    EXPECT_FALSE(sameClass(subtask("PuzzleButtonPointer"), subtask("DailySpinPointer")));
}

TEST_F(ScriptedTutorialTest, TheBookKeepsOneEntryForEachStepWithItsFirstTimes) {
    TutorialStatusCheckService& book = Get<TutorialStatusCheckService>();
    const auto steps = [](std::string_view json) { return Json::Parse(json); };
    PlayTime(120);
    EXPECT_TRUE(book.SubTaskStart(TutorialEventType::Main, steps(R"({"step": 3})")));
    // Empty data stands for step 0, and so does an object without a step. The next call therefore
    // finds its entry already there and returns false.
    EXPECT_TRUE(book.SubTaskStart(TutorialEventType::Main, Json()));
    EXPECT_FALSE(book.SubTaskStart(TutorialEventType::Main, steps(R"({"title": "no step is step 0"})")));
    // Each event type has a list of its own, so step 3 is new here although Main already has it.
    EXPECT_TRUE(book.SubTaskStart(TutorialEventType::TreeOfLife, steps(R"({"step": 3})")));
    EXPECT_TRUE(book.SubTaskStart(TutorialEventType::Main, steps(R"({"step": 4})")));

    PlayTime(185);
    // Ending is stricter than starting: empty data ends nothing, and step 0 stays Started in the
    // list below.
    EXPECT_FALSE(book.SubTaskEnd(TutorialEventType::Main, Json()));
    // An array ends several steps in one call. Step 9 was never started; it is passed over without
    // an entry, and the call still returns true for the others.
    EXPECT_TRUE(book.SubTaskEnd(TutorialEventType::Main, steps(R"([{"step": 3}, {"step": 4}, {"step": 9}])")));
    PlayTime(300);
    // Step 3 ended at 185, and ending it again at 300 must not move that time.
    book.SubTaskEnd(TutorialEventType::Main, steps(R"({"step": 3})"));
    // Entries stay in the order of their first start. A step that has only started carries its
    // start time as its end time too, here 120 and 120.
    EXPECT_THAT(MainSteps(), ElementsAre(TutorialStepCache{3, TutorialStatus::Finished, 120, 185},
                                         TutorialStepCache{0, TutorialStatus::Started, 120, 120},
                                         TutorialStepCache{4, TutorialStatus::Finished, 120, 185}));
    EXPECT_THAT(Get<Library>().Get<TutorialStatusCache>()->Lists.Tol, ElementsAre(StepIs(3, TutorialStatus::Started)));
    // Main and TreeOfLife are the only two types with a list, so the value 2 is refused with an
    // exception.
    EXPECT_THROW(book.SubTaskStart(static_cast<TutorialEventType>(2), Json()), std::exception);

    // These names and numbers are the saved form: the lists sit under "Data", and a Status of 2
    // reads back as Finished. Changing them would lose the progress in existing saves.
    EXPECT_EQ(ToJson(TutorialStatusCache::Empty()).ToText(), R"({"Data":{"Main":[],"Tol":[]}})");
    const auto read = FromJson<TutorialStatusCache>(Json::Parse(
        R"({"Data":{"Main":[{"Step":3,"Status":2,"TotalPlaySecondsStart":120,"TotalPlaySecondsEnd":185}]}})"));
    EXPECT_THAT(read.Lists.Main, ElementsAre(TutorialStepCache{3, TutorialStatus::Finished, 120, 185}));
    EXPECT_TRUE(FromJson<TutorialStatusCache>(Json::Parse("{}")).Lists.Main.empty());
}

TEST_F(ScriptedTutorialTest, TheShippedScriptPlaysThroughItsTasksAndARestartResumesIt) {
    // The first task counts as done once the player has a ticket, so the balance must be brought
    // to zero for it to appear.
    if (const int64_t tickets = Balance(CurrencyType::Tickets); tickets > 0)
        Give(CurrencyType::Tickets, -tickets);
    std::vector<std::string> heard;
    // A function, because the subscription has to be made again after Restart().
    const auto listen = [&] {
        Get<SignalBus>().Subscribe<TutorialFinishedSignal>(this, [&] { heard.push_back("end"); });
    };
    listen();
    Get<SignalBus>().Subscribe<TutorialGrayoutChanged>(
        this, [&](const TutorialGrayoutChanged& gray) { heard.push_back(gray.On ? "shade" : "no shade"); });

    // The first task points at the build button, over the shaded spinner.
    Runner().LoadTutorialData();
    Seconds(2);
    ASSERT_TRUE(Runner().Active);
    EXPECT_TRUE(IsOpen(UiBlueprintType::Tutorial));
    EXPECT_EQ(Get<Library>().Get<TutorialData>()->Version, 1);
    EXPECT_TRUE(Shows("Safe/Finger") && Shows("GraySpinner/Spinner"));
    EXPECT_FALSE(Shows("TextPopup/Popup") || Shows("Plain/Finger") || Shows("GraySpinner/BlockInput"));
    EXPECT_FALSE(Runner().IsTaskCompleted("BuildBuilding"));

    // Building starts, and the task waits for its ticket.
    Press("buildStart");
    Seconds(1);
    EXPECT_FALSE(Shows("Safe/Finger"));
    EXPECT_THAT(heard, ElementsAre("shade", "no shade"));
    // Emptied so that the check at the end sees only what was heard after this point.
    heard.clear();
    // The pointer is gone but the task is not done. The ticket ends its wait, and the change of
    // screen lets the next popup come up.
    Give(CurrencyType::Tickets, 1);
    Get<SignalBus>().Fire(ScreenChangedSignal{UiBlueprintType::AltBuilding});
    Seconds(1);
    ASSERT_TRUE(Shows("TextPopup/Ok"));
    Tap("TextPopup/Ok");
    Seconds(1);
    EXPECT_TRUE(Runner().IsTaskCompleted("BuildBuilding"));
    EXPECT_FALSE(Runner().IsTaskCompleted("Autospin"));
    // The build task wrote steps 1 and 2. Step 3 belongs to the next task, Autospin, which has
    // started by itself after the tap on Ok.
    EXPECT_THAT(MainSteps(), ElementsAre(StepIs(1, TutorialStatus::Finished), StepIs(2, TutorialStatus::Finished),
                                         StepIs(3, TutorialStatus::Started)));

    // The switch is on again after a restart, and the book has been kept.
    Restart();
    listen();
    EXPECT_FALSE(Runner().Active);
    // Step 3 is saved as Started, so the restart falls in the middle of Autospin.
    EXPECT_EQ(MainSteps().size(), 3u);
    // Played again, the script skips the task whose ticket the player has, and goes on with the next.
    Runner().LoadTutorialData();
    Seconds(2);
    EXPECT_FALSE(Shows("Safe/Finger"));
    ASSERT_TRUE(Shows("TextPopup/Ok"));
    EXPECT_FALSE(Shows("TextPopup/MaxIcon"));
    Tap("TextPopup/Ok");
    Seconds(1);
    EXPECT_FALSE(Runner().Active);
    EXPECT_THAT(heard, ElementsAre("end"));
    // Step 3 was started a second time after the restart, yet it still has one entry, which is now
    // finished.
    EXPECT_THAT(MainSteps(), ElementsAre(StepIs(1, TutorialStatus::Finished), StepIs(2, TutorialStatus::Finished),
                                         StepIs(3, TutorialStatus::Finished)));
    EXPECT_FALSE(Shows("TextPopup/Popup"));
}

TEST_F(ScriptedTutorialTest, TasksThatHoldAreSkippedAndASubtaskWaitsForItsScreen) {
    // One ticket is enough for both tasks before Autospin: the build task, and FakeTask, which
    // asks for "tickets": 1.
    Give(CurrencyType::Tickets, 1);
    // The script is handed over as if it had just been loaded. "Dialog" is a type the factory
    // doesn't know, placed first to show that it doesn't block the pointer behind it.
    Runner().JsonLoaded(Json::Parse(R"({"data": [
        {"type": "BuildBuilding", "subtasks": []},
        {"type": "FakeTask", "tickets": 1, "subtasks": [{"type": "IntroMessage", "ui": "AltBuilding"}]},
        {"type": "Autospin", "subtasks": [
            {"type": "Dialog", "ui": "Settings"},
            {"type": "PopupPointer", "ui": "Settings",
             "subdata": {"step": 7, "title": "TutorialScriptAutoSpin", "button": {"callback": "autospin"}}}]}]})"));
    Seconds(1);
    // Task ids count from 0, so 2 is Autospin, the third entry.
    EXPECT_EQ(Runner().CurrentTaskId(), 2);
    EXPECT_TRUE(Runner().IsTaskCompleted("FakeTask"));
    EXPECT_FALSE(Runner().IsTaskCompleted("Autospin"));
    // The task is current but has no subtask yet, because its pointer belongs to the Settings
    // window, which is closed. The book is empty too: skipped tasks write no steps.
    EXPECT_FALSE(Runner().GetCurrentSubtask() || Shows("TextPopup/Popup"));
    EXPECT_TRUE(MainSteps().empty());

    Get<UiOrchestrator>().Open(UiBlueprintType::Settings);
    Seconds(1);
    EXPECT_TRUE(Shows("TextPopup/Popup"));
    EXPECT_THAT(MainSteps(), ElementsAre(StepIs(7, TutorialStatus::Started)));
    UiOrchestrator& windows = Get<UiOrchestrator>();
    // Closing the window takes the pointer away without completing it. The script stays active
    // with Autospin unfinished.
    windows.CloseController(windows.FindController(UiBlueprintType::Settings));
    Seconds(1);
    EXPECT_FALSE(Runner().GetCurrentSubtask() || Shows("TextPopup/Popup"));
    EXPECT_TRUE(Runner().Active);
}

TEST_F(ScriptedTutorialTest, APointerWaitsItsDelayAndStopsOnceItsWindowHasBeenSeen) {
    Runner().JsonLoaded(Json::Parse(R"({"data": [{"type": "Autospin", "subtasks": [{"type": "PuzzleButtonPointer",
        "ui": "Settings", "subdata": {"step": 5, "timeDelay": 2, "title": "TutorialScriptAutoSpin"}}]}]})"));
    Get<UiOrchestrator>().Open(UiBlueprintType::Settings);
    // The delay of 2 seconds runs from the opening of the window: after 1 second nothing shows,
    // after 3 the popup does.
    Seconds(1);
    EXPECT_FALSE(Shows("TextPopup/Popup"));
    Seconds(2);
    EXPECT_TRUE(Shows("TextPopup/Popup"));

    // Every change of screen schedules it anew, unless the player has opened the puzzle map by now.
    Get<SignalBus>().Fire(ScreenChangedSignal{UiBlueprintType::Settings});
    // The signal has hidden the popup and begun the delay from zero, so the same two checks hold
    // again.
    Seconds(1);
    EXPECT_FALSE(Shows("TextPopup/Popup"));
    Seconds(2);
    EXPECT_TRUE(Shows("TextPopup/Popup"));
    Get<Library>().Get<GameStats>()->PuzzleMapOpened = true;
    Get<SignalBus>().Fire(ScreenChangedSignal{UiBlueprintType::Settings});
    // Longer than the delay, so a popup that was merely late would be up by now.
    Seconds(3);
    EXPECT_FALSE(Shows("TextPopup/Popup"));
}

} // namespace
