// The rules of the service and its window, on tables made for each test. FirstMinutesTest plays the shipped ones.

#include "game/tutorial/AltTutorial.h"

#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/tutorial/TutorialRows.h"
#include "game/tutorial/window/AltTutorialController.h"
#include "social/teams/TeamsSettings.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Starts no game by itself, so each test can fill Linear and Conditional before Run() puts them in
// place.
class AltTutorialTest : public UnstartedGameTest {
protected:
    /// Starts the game, or starts it again, with these tables. Their steps are numbered, and show on any section.
    void Run() {
        // A second Run() in one test is a restart: saved progress carries over, which is how the
        // tests see where a tutorial resumes.
        if (IsLoaded())
            Quit();
        SkipsTutorial = false;
        Launch();
        // The tables go in after Launch(), when there is a library to patch, and before
        // FinishLoading(), so the game finishes loading with them in place.
        Install<TutorialLinear>(Linear);
        Install<TutorialConditional>(Conditional);
        FinishLoading();
        Seconds(0.5f);
    }

    AltTutorial& Service() const { return Get<AltTutorial>(); }
    bool Shows(std::string_view part) const { return Find("AltTutorial/" + std::string(part)).IsActiveInHierarchy(); }
    // Gives an empty string when no step is due, whether because the tutorials are over or because
    // the next one still waits for its condition.
    std::string DueKey() const {
        const TutorialStep* step = Service().GetTutorialStepByPriority().Step;
        return step ? step->StepKey : "";
    }
    void TapAndWait(std::string_view path) {
        Tap(path);
        Seconds(0.5f);
    }

    std::string Linear = "[]";
    std::string Conditional = "[]";

private:
    template <class Row>
    void Install(std::string_view json) {
        auto table = std::make_shared<ComponentRepository<Row, std::string>>(&Row::Name);
        for (Row row : FromJson<std::vector<Row>>(Json::Parse(json))) {
            // Ids start at 0 again in each row. The section target is added behind the step's own
            // targets, so one such as TeamsUnlocked keeps its effect.
            for (int id = 0; TutorialStep & step : row.Steps) {
                step.StepId = id++;
                step.CustomTargets.push_back({"AllSections"});
            }
            table->Add(std::make_shared<Row>(std::move(row)));
        }
        Get<Library>().Patch(table);
    }
};

TEST(TutorialStepTest, OnlyTheComparedFieldsMakeAPartPresent) {
    const auto step = FromJson<TutorialStep>(Json::Parse(R"({"Info": {"SubtitleMale": "He"}, "Pointer": {"Safe": true},
        "Highlight": {"X": 0}, "InputBlocker": {"AnchorMaxY": 1}, "CustomTargets": [{}, {"Key": "Tab"}]})"));
    EXPECT_FALSE(IsPresent(step.Info));
    EXPECT_FALSE(IsPresent(step.Highlight));
    EXPECT_TRUE(IsPresent(step.Pointer));
    EXPECT_TRUE(IsPresent(step.InputBlocker));
    EXPECT_TRUE(step.Lists("Tab"));
    // The first target in the list has no key at all, and that must not count as listing the empty
    // key.
    EXPECT_FALSE(step.Lists(""));
    // Only the first two values enter the hash: 3 * 397 = 1191, and 1191 xor 5 = 1186. The 99
    // leaves no trace in it.
    EXPECT_EQ(std::hash<TutorialAutoProgress>()({Conditions::Tickets, 5, 99}), 3u * 397 ^ 5);
}

TEST_F(AltTutorialTest, LinearStepsCompleteInOrderAndResumeAtTheLastSavedOne) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "A"}, {"StepKey": "B", "IgnoreSave": true}, {"StepKey": "C"}]},
                 {"Name": "Two", "Steps": [{"StepKey": "Broke", "AutoProgress": [{"Type": 10}]}, {"StepKey": "D"}]}])";
    Run();
    // B is known but not yet due, so completing it out of turn is refused.
    EXPECT_FALSE(Service().TryCompleteTutorial("B", true));
    EXPECT_TRUE(Service().TryCompleteTutorial("A", true) && Service().TryCompleteTutorial("B", true));
    EXPECT_EQ(DueKey(), "C");
    Run();
    // B is marked IgnoreSave, so its completion was lost with the restart while A's was kept. The
    // player comes back to B, not to C.
    EXPECT_EQ(DueKey(), "B");

    std::vector<std::string> heard;
    SignalBus& signals = Get<SignalBus>();
    signals.Subscribe<TutorialStepStarted>(this, [&](const auto& step) { heard.push_back("+" + step.StepKey); });
    signals.Subscribe<TutorialStepCompleted>(this, [&](const auto& step) { heard.push_back("-" + step.StepKey); });
    signals.Subscribe<TutorialFinishedSignal>(this, [&] { heard.push_back("end"); });
    // From here on the steps complete with the signals being heard, starting again from B.
    Service().TryCompleteTutorial("B", false);
    Service().TryCompleteTutorial("C", false);
    EXPECT_TRUE(Service().IsTaskCompleted("One") && Service().IsTaskActive("Two"));
    Service().TryCompleteTutorial("D", false);
    // The start of the next step is announced before the completion of the one that led to it.
    // Completing C reaches Broke, whose AutoProgress condition already holds, so it ends without a
    // start of its own and D starts: "+D", then "-Broke", then "-C". The end of the whole tutorial
    // likewise comes before "-D".
    EXPECT_THAT(heard, ElementsAre("+C", "-B", "+D", "-Broke", "-C", "end", "-D"));
    EXPECT_FALSE(Service().IsTaskCompleted("Unknown"));
    Run();
    EXPECT_TRUE(Service().IsTutorialCompleted());
}

TEST_F(AltTutorialTest, ConditionalTutorialsRunByPriorityAndOnlySavedOnesResume) {
    // Never has the highest number and the same condition as Plain, yet its step is not expected
    // to come up: P0 is first, and nothing is due after K1. Plain and Kept share priority 5 and
    // run in table order. They differ in Type, which decides whether a half-finished tutorial
    // resumes.
    Conditional = R"([
        {"Name": "Never", "Priority": 1000, "UnlockCondition": {"Type": 3}, "Steps": [{"StepKey": "N"}]},
        {"Name": "Plain", "Priority": 5, "UnlockCondition": {"Type": 3}, "Steps": [{"StepKey": "P0"}, {"StepKey": "P1"}]},
        {"Name": "Kept", "Priority": 5, "Type": 1, "UnlockCondition": {"Type": 3},
         "Steps": [{"StepKey": "K0"}, {"StepKey": "K1"}]},
        {"Name": "Later", "Priority": 1, "UnlockCondition": {"Type": 3, "Count": 4}, "Steps": [{"StepKey": "L"}]}])";
    const auto complete = [this](const std::string& key) {
        EXPECT_EQ(DueKey(), key);
        EXPECT_TRUE(Service().TryCompleteConditionalTutorial(key, true));
    };
    Run();
    complete("P0");
    // Plain was left after P0 and begins again at P0. Kept, left after K0 further down, goes on
    // with K1 after its restart.
    Run();
    for (const char* key : {"P0", "P1", "K0"})
        complete(key);
    Run();
    complete("K1");
    // Plain does not come back either: a conditional tutorial played to its end stays completed
    // over a restart, even one that doesn't resume half-way.
    EXPECT_EQ(DueKey(), "");
    // Later asks for a Count of 4, so these tickets make its step due without a restart.
    Give(CurrencyType::Tickets, 4);
    complete("L");
}

TEST_F(AltTutorialTest, TheSettingSwitchesEveryTutorialOff) {
    SkipsTutorial = false;
    Launch();
    // Set between Launch() and FinishLoading(), so that the setting is already in force when the
    // tutorials would start. Run() leaves no room for that.
    Get<GameSettingsSettings>().DisableTutorial = true;
    FinishLoading();
    EXPECT_TRUE(Service().IsTutorialCompleted() && Service().AreConditionalTutorialsCompleted());
    EXPECT_FALSE(IsOpen(UiBlueprintType::AltTutorial));
}

TEST_F(AltTutorialTest, ADelayHidesTheOverlayAndAStepThatIsOvertakenIsNeverDrawn) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "A", "Type": 1, "Delay": 1.5},
        {"StepKey": "B", "Delay": 1.5, "Info": {"Title": "TutorialGotIt", "CharacterId": 2, "HaveButton": true,
                                                "Width": 1000, "Height": 320},
         "GrayoutHighlight": {"SortingOrder": 700, "HighlightType": 1}}, {"StepKey": "C", "Type": 1}]}])";
    Run();
    // Run() has let 0.5 seconds pass, less than A's delay of 1.5, so A is completed before it was
    // ever drawn.
    Service().TryCompleteTutorial("A", false);
    // B's own delay counts from A's completion: at 1.4 seconds the overlay is still hidden, and at
    // 1.4 + 0.6 = 2 seconds it is up.
    Seconds(1.4f);
    EXPECT_FALSE(Shows("Overlay"));
    Seconds(0.6f);
    EXPECT_TRUE(Shows("Hint") && Shows("Plain/Whole"));
    // AutoSpin is the dialog of a Type 1 step such as A. Were A's delayed drawing still pending,
    // it would show up here.
    EXPECT_FALSE(Shows("AutoSpin") || Shows("Plain/Hard") || Shows("Plain/Pointer"));

    TapAndWait("Hint/Next");
    TapAndWait("AutoSpin/GotIt");
    EXPECT_TRUE(Service().IsTutorialCompleted());
}

TEST_F(AltTutorialTest, AStepForTeamsWaitsUntilTheTicketsUnlockThem) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "A", "CustomTargets": [{"Key": "TeamsUnlocked"}]}]}])";
    Run();
    EXPECT_EQ(DueKey(), "");
    // Exactly the threshold is given, and the step falls due at once, without a restart.
    Give(CurrencyType::Tickets, Get<TeamsSettings>().UnlockTeamsTickets);
    EXPECT_EQ(DueKey(), "A");
}

TEST_F(AltTutorialTest, TheBlockerTakesEveryTouchOutsideItsHoleAndNoneWhileHidden) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "A", "CustomTargets": [{"Key": "NoBackButton"}],
        "InputBlocker": {"SortingOrder": 700, "Width": 200, "Height": 180}}]}])";
    Run();
    // NoBackButton makes the step swallow Escape too. Neither the key nor the tap on a button
    // outside the hole may open a window.
    PressKey(Key::Escape);
    TapAndWait("Footer/TeamsButton");
    EXPECT_TRUE(Get<UiOrchestrator>().IsScreenClear());
    // Section events are compared with this count, since some may have been logged while the game
    // started.
    const size_t sectionChanges = Events("section").size();
    TapAndWait("Footer/PlayroomButton");
    EXPECT_EQ(Events("section").size(), sectionChanges);

    // Opened from code, because a tap outside the hole would not get through. While the window is
    // up the overlay hides and must let the tap on Close pass.
    Get<UiOrchestrator>().Open(UiBlueprintType::Settings);
    Seconds(0.5f);
    EXPECT_FALSE(Shows("Overlay"));
    TapAndWait("Settings/Close");
    EXPECT_TRUE(Shows("Overlay"));
    // The hole lies over this button, so its tap gets through and adds the one new section event.
    TapAndWait("Footer/ShopButton");
    EXPECT_EQ(Events("section").size(), sectionChanges + 1);
}

TEST_F(AltTutorialTest, AStepThatOpensAWindowEndsWithIt) {
    // Braces are doubled because the text passes through Format(). The one plain pair takes the
    // number of the Settings window, which the step opens as its target.
    Linear = Format(R"([{{"Name": "One", "Steps": [{{"StepKey": "A", "Type": 4, "TaskData": {{"Target": {}}}}}]}}])",
                    static_cast<int>(UiBlueprintType::Settings));
    Run();
    EXPECT_FALSE(Service().IsTutorialCompleted());
    TapAndWait("Settings/Close");
    EXPECT_TRUE(Service().IsTutorialCompleted());
}

TEST_F(AltTutorialTest, TheRewardIsPaidOnceHoweverOftenItIsClaimed) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "Gift", "Type": 5}, {"StepKey": "B"}]}])";
    Run();
    const int64_t lives = Balance(CurrencyType::Energy);
    EXPECT_EQ(Find<Label>("Gift/Amount").Text(), "+25 Lives");
    // Execute() calls the button directly, so the second claim arrives even though the first has
    // already moved the tutorial on. It must neither pay again nor complete B.
    for (int click = 0; click < 2; ++click)
        Find<ButtonDelegate>("Gift/Claim").Execute();
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 25);
    EXPECT_EQ(DueKey(), "B");
}

TEST_F(AltTutorialTest, TheBotGetsThroughEveryKindOfDialog) {
    Linear = R"([{"Name": "One", "Steps": [{"StepKey": "Name", "Type": 3}, {"StepKey": "Gift", "Type": 5},
        {"StepKey": "Spin", "Type": 1}, {"StepKey": "GoToSpinSection",
         "InputBlocker": {"SortingOrder": 700, "X": 440, "Width": 200, "Height": 180}}]}])";
    Run();
    Get<UiOrchestrator>().GoToSection(1);
    IAutomationStrategy strategy;
    auto& controller = Get<AltTutorialController>();
    // There are four steps to get through. The cap of five moves ends the loop if the bot gets
    // stuck on one, and the check below then fails.
    for (int move = 0; move < 5 && controller.CanAutomate(strategy); ++move) {
        Seconds(0.5f);
        const auto action = controller.Automate(strategy);
        action->Execute();
        Seconds(0.5f);
    }
    EXPECT_TRUE(Service().IsTutorialCompleted());
}

} // namespace
