// The debug panel's story and task page: replays any story, and edits every task of every chapter, each set to one of
// its decorations, taken back, damaged or completed in bulk, with the achievements of building mended after each edit.
#include "competition/achievements/AchievementService.h"
#include "core/threading/AsyncProcessor.h"
#include "data/profile/AltPlayerData.h"
#include "data/records/AltTaskData.h"
#include "data/records/Chapter.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/altbuilding/story/StoryController.h"
#include "game/altbuilding/story/StoryService.h"
#include "tools/debug/DebugController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

REGISTER_COMPONENT(DebugScenovaView);
REGISTER_COMPONENT(DebugStoryView);
REGISTER_COMPONENT(DebugCustomStoryView);
REGISTER_COMPONENT(DebugTaskItemView);
REGISTER_COMPONENT(DebugTaskItemGroup);

using RowPtr = std::shared_ptr<DebugTaskItemViewData>;

// The row list is optional until a chapter has been chosen. An empty list stands in for it, so the
// group is given a state either way.
void DebugScenovaView::Render() {
    _taskStory->SetState(State.TaskStory);
    _customStory->SetState(State.CustomStory);
    _setChapter->SetState(State.SetChapterData);
    _itemGroup->SetState(State.ItemGroupData.value_or(std::vector<RowPtr>{}));
}

// The fields are read when the button is clicked and sent as raw text; PlayTaskStory does the
// parsing. Nothing is sent while the view is outside a window.
void DebugStoryView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        if (FindWindow())
            UIViewExtensions::Send(*this, State.ListenerString,
                                   DebugStoryViewData{.Chapter = _chapter->Text(),
                                                      .Location = _location->Text(),
                                                      .Task = _task->Text(),
                                                      .Type = _type->Text()},
                                   "");
    });
}

void DebugCustomStoryView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        if (FindWindow())
            UIViewExtensions::Send(
                *this, State.ListenerString,
                DebugCustomStoryViewData{.Key = _storyKey->Text(), .SceneStory = _sceneStory->IsOn()}, "");
    });
}

// Gives one colour for each option that has a button. Option 0 is the one that takes the task
// back, so it lights up only while the task is not done, and the others only when it is. The
// number alone would not do, as the fallback may equal a decoration: with fallback 1 and
// decorations 1 to 3, a task done with 1 lights button 1 and not button 0.
std::vector<Color> DebugTaskItemView::OptionColours(const DebugTaskItemViewData& row, int buttons) {
    const int shown = std::min(buttons, static_cast<int>(row.Options.size()));
    std::vector<Color> colours(shown, ColorUnselected);
    bool anySelected = false;
    for (int i = 0; i < shown; ++i) {
        const bool selected = row.Options[i].Option == row.SelectedOption && (i == 0 ? !row.IsDone : row.IsDone);
        if (selected) {
            colours[i] = ColorSelected;
            anySelected = true;
        }
    }
    // A done task may wear a decoration that has no button. With five buttons and the seventh
    // option selected, the fifth lights up in its place. The size test matters because `back()` on
    // an empty vector is undefined.
    if (!anySelected && row.IsDone && shown > 0)
        colours.back() = ColorSelected;
    return colours;
}

void DebugTaskItemView::OnCreated() {
    for (int i = 0; i < ButtonCount; ++i) {
        // The click reads State afresh, since the view may have been given another row by then,
        // and a press on a button past the row's options is dropped.
        OptionButton(i).Clicked.Add(this, [this, i] {
            if (State && i < static_cast<int>(State->Options.size()))
                Send(EventDebugItemOptionPressed, State->Options[i]);
        });
    }
    // These five send the whole row, where the option buttons send a single option.
    // SubscribeStoryPage listens with matching types, so a change to what is sent needs the same
    // change there.
    _buttonProgress->Clicked.Add(this, [this] { Send(EventDebugItemProgressPressed, State); });
    _buttonDamage->Clicked.Add(this, [this] { Send(EventDebugItemDamagedPressed, State); });
    _buttonLocked->Clicked.Add(this, [this] { Send(EventDebugItemLockedPressed, State); });
    _buttonAllDone->Clicked.Add(this, [this] { Send(EventDebugItemAllDonePressed, State); });
    _buttonAllNone->Clicked.Add(this, [this] { Send(EventDebugItemAllNonePressed, State); });
}

// The index is not checked and must be from 0 to ButtonCount - 1. The first star follows the
// pointer, the second goes from the Child to its button.
ButtonDelegate& DebugTaskItemView::OptionButton(int index) const {
    const std::array<const Child<ButtonDelegate>*, ButtonCount> buttons{&_option0, &_option1, &_option2, &_option3,
                                                                        &_option4};
    return **buttons[index];
}

void DebugTaskItemView::Send(const char* subtype, std::any data) {
    if (FindWindow())
        UIViewExtensions::Send(*this, subtype, std::move(data), "");
}

// One view draws both kinds of row, a chapter's header and a task, by showing one container and
// hiding the other. The header returns early, because the task fields below mean nothing for it.
void DebugTaskItemView::Render() {
    const DebugTaskItemViewData& row = *State;
    _taskContainer->SetActive(row.IsTask);
    _chapterContainer->SetActive(!row.IsTask);
    const auto tint = [](ButtonDelegate& button, Color colour) {
        if (auto* face = button.Object().GetComponent<Image>())
            face->SetColor(colour);
    };
    if (!row.IsTask) {
        _chapterTitle->SetText(row.Title);
        _buttonLocked->Object().SetActive(row.IsChapterLocked);
        tint(*_buttonLocked, ColorDamaged);
        tint(*_buttonAllDone, row.IsChapterAllDone ? ColorSelected : ColorUnselected);
        tint(*_buttonAllNone, row.IsChapterAllNone ? ColorSelected : ColorUnselected);
        return;
    }
    const LocationAddress& address = row.TaskAddress.LocationAddress;
    _title->SetText(row.Title);
    _chapter->SetText(std::to_string(address.Chapter));
    _location->SetText(std::to_string(address.Location));
    _task->SetText(row.TaskAddress.Task.Value());
    // Neighbouring chapters alternate between two backgrounds, so that the border between them
    // shows in a long list.
    _background->SetColor(address.Chapter % 2 == 0 ? ColorBgA : ColorBgB);
    const std::vector<Color> colours = OptionColours(row, ButtonCount);
    // Buttons are shown again as well as hidden, since the same view can be given a row with more
    // options. A row with three options shows buttons 0 to 2 and hides 3 and 4.
    for (int i = 0; i < ButtonCount; ++i) {
        ButtonDelegate& button = OptionButton(i);
        const bool shown = i < static_cast<int>(colours.size());
        button.Object().SetActive(shown);
        if (!shown)
            continue;
        button.TrySetText(row.Options[i].Label);
        tint(button, colours[i]);
    }
    tint(*_buttonDamage, row.Damaged ? ColorDamaged : ColorUnselected);
}

void DebugController::SubscribeStoryPage() {
    On<DebugStoryViewData>("PLAY_TASK_STORY", [this](const DebugStoryViewData& data) { PlayTaskStory(data); });
    On<DebugCustomStoryViewData>("PLAY_CUSTOM_STORY",
                                 [this](const DebugCustomStoryViewData& data) { PlayCustomStory(data); });
    On<DebugInputButtonViewData>("SET_CHAPTER", [this](const DebugInputButtonViewData& data) {
        const std::optional<int> chapter = DebugEntryInteger(data.Count);
        if (!chapter)
            return;
        // Set before BuildTaskList, which filters by it. Zero lists the tasks of all chapters.
        _chapterChoosed = *chapter;
        _state.ScenovaData.ItemGroupData = BuildTaskList();
        SetState(_state);
    });
    On<DebugTaskItemViewOption>(DebugTaskItemView::EventDebugItemOptionPressed,
                                [this](const DebugTaskItemViewOption& option) { ApplyOption(option); });
    On<RowPtr>(DebugTaskItemView::EventDebugItemDamagedPressed, [this](const RowPtr& row) { FlipDamage(*row); });
    On<RowPtr>(DebugTaskItemView::EventDebugItemProgressPressed,
               [this](const RowPtr& row) { CompleteUpTo(*row, true); });
    On<RowPtr>(DebugTaskItemView::EventDebugItemLockedPressed, [this](const RowPtr& row) {
        const int chapter = row->TaskAddress.LocationAddress.Chapter;
        if (_chapters->IsChapterUnlocked(chapter)) {
            Log::Error("is not locked");
            return;
        }
        // Only the chapter's header is refreshed, as unlocking completes no task.
        if (UnlockChapter(chapter))
            RefreshChapterRows(chapter);
        QueueAchievementRepair();
    });
    On<RowPtr>(DebugTaskItemView::EventDebugItemAllDonePressed, [this](const RowPtr& row) {
        const int chapter = row->TaskAddress.LocationAddress.Chapter;
        // The rows stand in SortingIndex order, so the last row of a chapter is its last task, and
        // completing up to it covers the whole chapter.
        const auto& rows = Rows();
        // The chapter's last row, looked for from the end down to the second row.
        for (size_t i = rows.size(); i-- > 1;)
            if (rows[i]->TaskAddress.LocationAddress.Chapter == chapter) {
                CompleteUpTo(*rows[i], true);
                break;
            }
        QueueAchievementRepair();
    });
    On<RowPtr>(DebugTaskItemView::EventDebugItemAllNonePressed, [this](const RowPtr& row) {
        const int chapter = row->TaskAddress.LocationAddress.Chapter;
        for (const RowPtr& first : Rows())
            if (first->IsTask && first->TaskAddress.LocationAddress.Chapter == chapter) {
                // Stopping before the chapter's first task leaves only the first half of
                // CompleteUpTo, which takes the chapter's tasks back.
                CompleteUpTo(*first, false);
                break;
            }
        QueueAchievementRepair();
    });
}

// Creates the list on first use, so callers can loop over it without a test. The reference is to
// the list in `_state`, and a new ItemGroupData replaces its contents.
std::vector<RowPtr>& DebugController::Rows() {
    auto& rows = _state.ScenovaData.ItemGroupData;
    if (!rows)
        rows.emplace();
    return *rows;
}

// Chapter, location and type must be numbers, while an empty task is allowed and becomes the
// default hash.
void DebugController::PlayTaskStory(const DebugStoryViewData& data) {
    const std::optional<int> chapter = DebugEntryInteger(data.Chapter), location = DebugEntryInteger(data.Location),
                             type = DebugEntryInteger(data.Type);
    if (!chapter || !location || !type)
        return;
    const StringHash task = data.Task.empty() ? StringHash() : StringHash(data.Task);
    // The cast takes any number as a trigger; one that has no story is turned away by the
    // GetDialog test that follows.
    const DialogAddress address{.TaskAddress = {{*chapter, *location}, task}, .Type = static_cast<TriggerType>(*type)};
    if (!_story->GetDialog(address)) {
        Log::Error("No story with key Chapter: {0} Task: {1} SubTask: {2} Trigger: {3}", *chapter, *location,
                   task.Value(), *type);
        return;
    }
    if (const auto player = _chapters->GetPlayerData()) {
        // The controller is opened without arguments, so the story to play is left in the player's
        // LastDialog beforehand. Without player data the panel stays open and nothing plays.
        player->LastDialog = {.Type = DialogType::Task, .Address = address, .Index = 0};
        Dismiss();
        _orchestrator->Open<StoryController>();
    }
}

void DebugController::PlayCustomStory(const DebugCustomStoryViewData& data) {
    // The key is looked up among the same kind of story that will be played, scene or custom, so a
    // key known only to the other kind is refused.
    const bool exists =
        data.SceneStory ? _story->GetScene(data.Key) != nullptr : _story->GetCustomDialog(data.Key) != nullptr;
    if (!exists) {
        Log::Error("No story with key {}", data.Key);
        return;
    }
    if (const auto player = _chapters->GetPlayerData()) {
        player->LastDialog = {.Type = data.SceneStory ? DialogType::Scene : DialogType::Custom, .Key = data.Key};
        Dismiss();
        _orchestrator->Open<StoryController>();
    }
}

// Builds the rows afresh from the configs and the saved progress: the tasks first, then a header
// for each chapter, and a sort brings the two together.
std::vector<RowPtr> DebugController::BuildTaskList() const {
    std::vector<RowPtr> rows;
    const auto wanted = [this](int chapter) { return _chapterChoosed == 0 || _chapterChoosed == chapter; };
    const auto configs = _tasks->GetAllTasksForDebug();
    for (size_t i = 0; i < configs.size(); ++i) {
        const AltTaskConfig& config = *configs[i];
        const int chapter = config.Address.LocationAddress.Chapter;
        if (!wanted(chapter))
            continue;
        auto row = std::make_shared<DebugTaskItemViewData>();
        // The fallback goes in first with Index 0, then the decorations from 1 up. OptionStart 4
        // and OptionEnd 6 give options 4, 5 and 6 at Index 1, 2 and 3. ApplyOption goes by Index,
        // so this order must hold. An end below the start leaves the fallback alone.
        const int fallback = AltTaskService::GetDefaultOptionForUncompletingTasks(config.Type);
        row->Options.push_back({config.Address, fallback, std::to_string(fallback), config.Type, 0});
        for (int option = config.DecorSetup.OptionStart, index = 1; option <= config.DecorSetup.OptionEnd;
             ++option, ++index)
            row->Options.push_back({config.Address, option, std::to_string(option), config.Type, index});
        row->SelectedOption = fallback;
        // A task can have a saved record without being complete. Its row then keeps the fallback
        // as its selection but still shows the damage.
        if (const auto saved = _tasks->GetTask(config.Address)) {
            if (_tasks->IsSubTaskComplete(config.Address)) {
                row->SelectedOption = saved->Option;
                row->IsDone = true;
            }
            row->Damaged = saved->Damaged;
        }
        row->Title = config.Name.empty() ? std::string() : Localize(config.Name);
        row->TaskAddress = config.Address;
        // Puts a task after its chapter's header: config 7 of the list, in chapter 2, gets 20,008
        // and the header 20,000. `i` counts through the configs of all chapters, so a chapter's
        // rows stay within its band only while `i` is below 9,999.
        row->SortingIndex = chapter * 10'000 + static_cast<int>(i) + 1;
        rows.push_back(std::move(row));
    }
    const auto chapters = _chapters->GetAllChapterConfig();
    for (size_t j = 0; j < chapters.size(); ++j) {
        const int chapter = chapters[j]->ChapterId;
        if (!wanted(chapter))
            continue;
        const int finished = _tasks->GetNumChapterTasksFinished(chapter);
        const int total = _tasks->GetNumConfigSubtasksInChapter(chapter);
        auto row = std::make_shared<DebugTaskItemViewData>();
        // The number in the title is the place in the config list, not the ChapterId, and it stays
        // the same when the list is filtered to one chapter.
        row->Title = fmt::format("{0}. {1}", j + 1, chapters[j]->Name);
        row->TaskAddress = {{chapter, 0}, {}};
        row->IsTask = false;
        row->IsChapterLocked = !_chapters->IsChapterUnlocked(chapter);
        // A chapter without configured subtasks has 0 of 0 finished, and so counts as all done and
        // all none at once.
        row->IsChapterAllDone = total == finished;
        row->IsChapterAllNone = finished == 0;
        row->SortingIndex = chapter * 10'000;
        rows.push_back(std::move(row));
    }
    std::ranges::stable_sort(rows, {}, &DebugTaskItemViewData::SortingIndex);
    return rows;
}

// Applies one option to the saved game and then brings the matching rows up to date. Index 0 takes
// the task back and anything higher completes it with that decoration. CompleteUpTo runs through
// here for each task it changes.
void DebugController::ApplyOption(const DebugTaskItemViewOption& option) {
    const TaskAddress& address = option.TaskAddress;
    const bool takeBack = option.Index < 1;
    if (takeBack) {
        _chapters->ChangeDecoration(address, option.Option, false, false, false);
        _tasks->DebugUncompleteTask(address, option.Option, true);
    } else {
        // Asked before CompleteTask, which would make the answer yes. A finished task that only
        // changes its decoration gets no second reward.
        if (!_tasks->IsSubTaskComplete(address))
            _tasks->TryGiveSubtaskReward(address);
        _tasks->CompleteTask(address, true);
        // The task is marked as being set up just for the decoration change; the empty address
        // afterwards ends the mark, which would otherwise stay on this task.
        _tasks->DebugCurrentlySettingUp(address);
        _chapters->ChangeDecoration(address, option.Option, false, false, false);
        _tasks->DebugCurrentlySettingUp(TaskAddress{});
    }
    for (const RowPtr& row : Rows()) {
        if (!row->IsTask || row->TaskAddress != address)
            continue;
        if (takeBack)
            row->Damaged = false;
        row->SelectedOption = option.Option;
        // Read back from the service instead of assumed, so the row shows what was really saved.
        // The row is changed in place, and Dirtied tells its view.
        row->IsDone = _tasks->IsSubTaskComplete(address);
        row->Dirtied.Invoke();
    }
    _tasks->DebugEnsureTasks();
    QueueAchievementRepair();
}

// The address and the new value are taken before the loop, as the pressed row may be one of the
// rows changed in it.
void DebugController::FlipDamage(const DebugTaskItemViewData& pressed) {
    const TaskAddress address = pressed.TaskAddress;
    const bool damaged = !pressed.Damaged;
    _chapters->DamageDecoration(address, damaged);
    for (const RowPtr& row : Rows())
        if (row->IsTask && row->TaskAddress == address) {
            row->Damaged = damaged;
            row->Dirtied.Invoke();
        }
}

// The chapter is created before it is unlocked, and a failure of the first step skips the second.
// Its tasks are ensured only after both have succeeded.
bool DebugController::UnlockChapter(int chapter) {
    if (!_chapters->CreateNextChapter(chapter) || !_chapters->UnlockChapter(chapter, false)) {
        Log::Error("Could not create Chapter={0}", chapter);
        return false;
    }
    _tasks->EnsureTasks(chapter);
    Log::Info("Chapter created and unlocked ChapterId={0}", chapter);
    return true;
}

// Resets the whole chapter and then completes it from the start up to the pressed task. With tasks
// A to D all done, a press on C takes back D, C, B and A, then gives A, B and C random decorations
// and leaves D undone. Without `including`, C stays undone too. A locked chapter is unlocked
// first, and if that fails no task is touched.
void DebugController::CompleteUpTo(const DebugTaskItemViewData& pressed, bool including) {
    const int chapter = pressed.TaskAddress.LocationAddress.Chapter;
    const TaskAddress target = pressed.TaskAddress;
    if (!_chapters->IsChapterUnlocked(chapter) && !UnlockChapter(chapter))
        return;
    QueueAchievementRepair();
    const auto saved = _chapters->GetChapter(chapter);
    if (!saved) {
        Log::Error("NO chapter {0}", chapter);
        return;
    }
    // The rows are copied, as applying an option renders them again.
    const std::vector<RowPtr> rows = Rows();
    const auto ofChapter = [chapter](const RowPtr& row) {
        return row->IsTask && row->TaskAddress.LocationAddress.Chapter == chapter && !row->Options.empty();
    };
    // Goes from the last task to the first, the reverse of the order in which they are completed
    // below. Options[0] is the take-back option.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (ofChapter(*it))
            ApplyOption((*it)->Options[0]);
    // The draw starts at 1 to leave out the take-back option. A task without decorations gives
    // null and is passed over, so it stays undone.
    const auto random = [this](const DebugTaskItemViewData& row) -> const DebugTaskItemViewOption* {
        const int count = static_cast<int>(row.Options.size());
        return count > 1 ? &row.Options[_random->Range(1, count)] : nullptr;
    };
    for (const RowPtr& row : rows) {
        if (!ofChapter(row))
            continue;
        if (!AltTaskExtensionMethods::GetByKey(saved->Tasks, row->TaskAddress)) {
            Log::Error("No task");
            continue;
        }
        const bool last = row->TaskAddress == target;
        // Tested before the option is applied, so that the target itself is left out; the second
        // test, after it, stops once the target has been completed.
        if (last && !including)
            break;
        if (const DebugTaskItemViewOption* option = random(*row))
            ApplyOption(*option);
        if (last)
            break;
    }
    // ApplyOption refreshes task rows only, so the header's lock and its all-done and all-none
    // marks are worked out here at the end.
    RefreshChapterRows(chapter);
    _tasks->DebugEnsureTasks();
    QueueAchievementRepair();
}

// Recomputes the header from the services and not from the rows, so it is right even when the rows
// have not caught up.
void DebugController::RefreshChapterRows(int chapter) {
    const int finished = _tasks->GetNumChapterTasksFinished(chapter);
    const int total = _tasks->GetNumConfigSubtasksInChapter(chapter);
    for (const RowPtr& row : Rows())
        if (!row->IsTask && row->TaskAddress.LocationAddress.Chapter == chapter) {
            row->IsChapterLocked = !_chapters->IsChapterUnlocked(chapter);
            row->IsChapterAllDone = total == finished;
            row->IsChapterAllNone = finished == 0;
            row->Dirtied.Invoke();
        }
}

// Put off to the next frame so that a bulk edit, which queues this once for each task and more, is
// finished before the counting starts.
void DebugController::QueueAchievementRepair() {
    _async->DelayToNextFrame(this, &DebugController::RepairAchievements);
}

void DebugController::RepairAchievements() {
    // The exchange stores this frame's number and returns the one before it. In frame 120 the
    // first call gets an older number and goes on; further calls get 120 and return, so the count
    // is made once a frame however many were queued.
    if (std::exchange(_lastFrameTaskAchievementsFixed, Time::FrameCount()) == Time::FrameCount())
        return;
    // Both totals are counted from nothing, so tasks taken back lower them just as completed ones
    // raise them.
    int64_t built = 0;
    for (const auto& config : _tasks->GetAllTasksForDebug())
        if (_tasks->GetTask(config->Address) && _tasks->IsSubTaskComplete(config->Address))
            ++built;
    // Only chapters with the status Finished count; one whose tasks are done but whose status
    // differs does not.
    int64_t finished = 0;
    for (const auto& config : _chapters->GetAllChapterConfig())
        if (const auto saved = _chapters->GetChapter(config->ChapterId);
            saved && saved->Status == ChapterStatus::Finished)
            ++finished;
    _achievements->DebugSetAchievements(AchievementType::Build, built);
    _achievements->DebugSetAchievements(AchievementType::Destination, finished);
}
