/*
 * Moves the building game to a chosen chapter, carries out its tasks and checks the decor that
 * results. Jumping to a chapter writes task and chapter state through the services, then fires the
 * changing and changed signals on either side of loading the art. Doing a task goes through taps
 * on the screen instead, and stories or reward windows may interrupt it, so the story and task
 * commands share a helper that taps until the story closes. The checks compare either the saved
 * option or what the scene shows.
 */
#include "engine/di/SignalBus.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/decor/AltBuildingView.h"
#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryService.h"
#include "tests/support/Scenario.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

bool IsShowing(Scenario& scenario, UiBlueprintType window) {
    return scenario.Get<UiOrchestrator>().IsControllerOpen(window);
}

int ChapterOnScreen(Scenario& scenario) {
    return scenario.Get<AltBuildingController>().GetCurrentActiveChapter();
}

// With no story open this only waits the three frames, so callers need not check first. The limit
// of 100 taps turns a story that never closes into a failure instead of an endless loop.
void TapThroughStory(Scenario& scenario) {
    constexpr int MostTaps = 100;
    for (int taps = 0; IsShowing(scenario, UiBlueprintType::Story); ++taps) {
        if (taps == MostTaps)
            Fail("the story does not end");
        scenario.Seconds(.4f);
        scenario.Run("tap Story/Continue");
    }
    // What waits for the story starts a frame later.
    scenario.Frames(3);
}

// Marks the first `count` tasks, in the order the service lists them, as done with their starting
// option. With a count of 0 no task changes, but the chapter's tasks are still ensured and the
// listed bonus rewards are still recorded as claimed.
void MarkTasksDone(Scenario& scenario, int chapter, int count) {
    auto& tasks = scenario.Get<AltTaskService>();
    for (const auto& task : tasks.GetChapterTasks(chapter))
        if (count-- > 0) {
            task->Option = tasks.GetTaskConfig(task->Address)->DecorSetup.OptionStart;
            task->Status = TaskStatus::Done;
        }
    tasks.EnsureTasks(chapter);
    auto& rewards = scenario.Get<AltRewardService>();
    for (const TaskBonusRewardData& box : rewards.GetTaskBonusRewardClaims())
        rewards.AddTaskBonusRewardClaimed(box.ChapterId, box.RewardIndex);
}

} // namespace

SCENARIO_COMMAND("set-chapter N [TASKS]") {
    auto& chapters = scenario.Get<ChapterService>();
    const int target = line.Integer(0);
    // Chapters are finished one by one, each before the next is unlocked. From chapter 2,
    // `set-chapter 4` completes 2 and 3 and unlocks 4. If N is not beyond the latest unlocked
    // chapter, the loop does nothing.
    for (int chapter = chapters.GetLatestUnlockedChapterId().value(); chapter < target; ++chapter) {
        MarkTasksDone(scenario, chapter, std::numeric_limits<int>::max());
        chapters.CompleteChapter(chapter, true);
        chapters.TryFinishChapter(chapter, true);
        if (chapters.ChangeChapter(chapter + 1) != ChapterService::ChapterChangeError::SuccessUnlocked)
            Fail("chapter {} cannot be unlocked", chapter + 1);
    }
    // Without TASKS none of the target's tasks are marked; `set-chapter 4 2` marks its first two.
    MarkTasksDone(scenario, target, line.Count() > 1 ? line.Integer(1) : 0);
    scenario.Get<SignalBus>().Fire(ChapterChangingSignal{target});
    auto& holder = scenario.Get<UniversalRefHolder>();
    const auto uris = holder.LoadAll();
    // The changed signal is held back until the art is loaded, so whatever answers it does not
    // start before that.
    scenario.Await([&] { return holder.AreUrisLoaded(uris); }, "the chapter's art");
    scenario.Get<SignalBus>().Fire(ChapterChangedSignal{target});
    scenario.Seconds(.5f);
}

SCENARIO_COMMAND("finish-story") {
    // The wait comes first because `TapThroughStory` would return at once if the window were not
    // open yet.
    scenario.Run("wait-window Story");
    TapThroughStory(scenario);
}

SCENARIO_COMMAND("do-task [OPTION]") {
    auto& tasks = scenario.Get<AltTaskService>();
    const auto left = tasks.GetChapterTasksUnfinished(ChapterOnScreen(scenario));
    if (left.empty())
        Fail("the chapter has no task left");
    const auto task = tasks.GetTaskConfig(left.front()->Address);
    scenario.Run(task->Address.LocationAddress.Location == LocationNumber::Room ? "tap LocationTab"
                                                                                : "tap CharacterTab");
    scenario.Run("tap AltBuilding/" + task->DecorSetup.Assets.Button.Value());
    // A story may open before the chooser does, and it has to be tapped away before an option can
    // be picked.
    TapThroughStory(scenario);
    if (task->DecorSetup.OffersChoice()) {
        scenario.Run(Format("tap Chooser/Option{}", line.Count() > 0 ? line.Integer(0) : 1));
        scenario.Run("tap Chooser/Accept");
    }

    const auto interrupted = [&] {
        return IsShowing(scenario, UiBlueprintType::Story) ||
               IsShowing(scenario, UiBlueprintType::TaskBonusRewardClaim);
    };
    const auto over = [&] {
        return scenario.Get<AltBuildingController>().IsScreenValid() && !scenario.Get<InteractionMutex>().IsLocked();
    };
    // Interruptions can follow one another, so each round clears whatever is open and looks again.
    // The task is over only when no such window shows, the screen is valid and the interaction
    // lock is free. Each wait has its own limit of 4 seconds, not one shared by the whole chain.
    while (interrupted() || !over()) {
        scenario.Await([&] { return interrupted() || over(); }, "the task's animation", 4);
        if (IsShowing(scenario, UiBlueprintType::TaskBonusRewardClaim)) {
            scenario.Run("tap TaskBonusRewardClaim/Box");
            scenario.Run("tap TaskBonusRewardClaim/Collect");
            // Without this wait the next round could still see the closing window and try to tap
            // its box again.
            scenario.Run("wait-no-window TaskBonusRewardClaim");
        }
        TapThroughStory(scenario);
    }
    if (!tasks.IsSubTaskComplete(task->Address))
        Fail("{} is not done", task->Address.ToString());
}

SCENARIO_COMMAND("expect-option TASK OPTION") {
    for (const auto& task : scenario.Get<AltTaskService>().GetChapterTasks(ChapterOnScreen(scenario)))
        if (task->Address.Task.Value() == line.Text(0) && task->Option == line.Integer(1))
            return;
    Fail("that is not what is saved");
}

SCENARIO_COMMAND("expect-decor SLOT OPTION") {
    const std::string slot = line.Text(0);
    const int option = line.Integer(1);
    // On chapter 3, slot `sofa` with option 2 gives `alt_dec_c3_sofa_2`.
    const StringHash bundle = Format("alt_dec_c{}_{}_{}", ChapterOnScreen(scenario), slot, option);
    const auto isShown = [&] {
        // A slot found as a part of the actor model is settled here: its options are its children,
        // counted from 0, and the wanted one must be active. Other slots are looked up among the
        // building's views.
        if (const SceneObject* part = scenario.Find("ActorModel").FindDeep(slot))
            return part->ChildAt(option).IsActiveSelf();
        // The view must both hold the option's ID and draw the sprite of its bundle. While the
        // bundle is not loaded, the image is expected to have no sprite.
        const auto loaded = scenario.Get<UniversalAssetCache>().IsLoadedAndSuccess(bundle);
        for (const auto* view : scenario.Find("AltBuilding").GetComponentsInChildren<AltBuildingView>())
            if (view->IsActiveAndEnabled() && view->Object().Name() == slot)
                return view->State->DecorView.Data.DecorationID == option &&
                       view->Object().GetComponentInChildren<Image>()->GetSprite() ==
                           (loaded ? loaded->GetSprite() : nullptr);
        return false;
    };
    scenario.Await(isShown, "that option", .3f);
}

SCENARIO_COMMAND("expect-portrait SLOT OPTION") {
    const std::string slot = line.Text(0);
    const int option = line.Integer(1);
    const auto isShown = [&] {
        for (const auto* figure : scenario.Find("Story").GetComponentsInChildren<AltSingleModelDecorGroupView>()) {
            // A figure that is not shown gets no part, which rules it out in the condition below.
            const SceneObject* part = figure->IsShown() ? figure->Object().FindDeep(slot) : nullptr;
            const Image* picture = figure->Object().Parent()->GetComponentInChildren<Image>();
            // The option's child being active is not enough: the picture's sprite must also come
            // from this figure's own camera output, which ties the model to what the story
            // displays. The child count is checked before `ChildAt`, so a figure with fewer
            // options simply does not match.
            if (figure->Object().IsActiveInHierarchy() && part && option < part->ChildCount() &&
                part->ChildAt(option).IsActiveSelf() && picture->GetSprite() &&
                picture->GetSprite()->Source == figure->Object().RequireComponent<Camera>().Output())
                return true;
        }
        return false;
    };
    scenario.Await(isShown, "that option on the heroine in the story", .3f);
}
