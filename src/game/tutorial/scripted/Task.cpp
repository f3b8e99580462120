/*
 * Runs one task's subtasks, at most one at a time. Starting the task, or a state change while
 * nothing runs, searches for a subtask that fits the screen; a running one reports back through
 * OnDone to move forward or OnCheckNext to search around its position. Candidates are built, asked
 * CanComplete and dropped if they do not fit. These calls can nest and can make the runner replace
 * the task, hence the local shared pointers.
 */
#include "game/tutorial/scripted/Task.h"

#include "core/serialization/JsonDataExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/tutorial/scripted/Subtask.h"
#include "game/tutorial/scripted/SubtaskService.h"
#include "game/tutorial/scripted/TutorialStatusCheckService.h"

void Task::Load(Json entry, ::TutorialEventType type) {
    TutorialEventType = type;
    _data = std::move(entry);
    if (!_data.Has("subtasks"))
        Fail("The tutorial's task {} has no subtasks", TypeName());
    _subtasks = _data["subtasks"];
    _subtask.reset();
    _subtaskId = 0;
    Id = _data["id"].ToPlainText();
    Category = _data["category"].ToPlainText();
    Subcategory = _data["subcategory"].ToPlainText();
    Name = _data["name"].ToPlainText();
    Description = _data["description"].ToPlainText();
    Setup();
}

void Task::Start(bool autoFlag) {
    const auto keep = shared_from_this();
    _auto = autoFlag;
    Register();
    PickFirstSubtask();
}

// With the list emptied, a later search in this task finds no subtask to start.
void Task::End() {
    EndSubtask();
    _subtasks = Json::Array();
    Unregister();
}

void Task::Finished() {
    // FinishedTask may lead the runner to let go of this task, and _data is still read after it.
    const auto keep = shared_from_this();
    FinishedTask();
    if (const Json* steps = _data.Find("onFinish"))
        _tutorialStatusCheck->SubTaskEnd(TutorialEventType, *steps);
}

void Task::StateUpdated() {
    const auto keep = shared_from_this();
    if (_subtask)
        _subtask->HandleTutorialStateChange();
    else
        PickFirstSubtask();
}

std::vector<int> Task::BlockedSections() const {
    return JsonDataExtensions::TryIntList(_data["blockedSections"]);
}

std::shared_ptr<Subtask> Task::LoadSubtask(size_t index) {
    return _subtaskService->LoadSubtask(*this, _subtasks[index], _auto);
}

// The index, pointer and listener are set before Start, because a subtask may report back from
// within it and OnDone relies on all three.
void Task::Begin(std::shared_ptr<Subtask> subtask, int index) {
    _subtaskId = index;
    _subtask = std::move(subtask);
    _subtask->Listener = this;
    _subtask->Start();
}

void Task::EndSubtask() {
    // The pointer is cleared first, so a nested call cannot end the subtask twice. Callers end the
    // old subtask before they begin another, since ending clears the shared view and would wipe
    // the new request.
    if (const std::shared_ptr<Subtask> ending = std::exchange(_subtask, nullptr))
        ending->End();
}

// The furthest subtask that fits resumes the task; a run of dialogs before it gives way to the earliest that fits.
void Task::PickFirstSubtask() {
    const int count = static_cast<int>(_subtasks.Size());
    std::shared_ptr<Subtask> candidate;
    int candidateId = -1;
    for (int i = count - 1; i >= 0 && !candidate; --i) {
        if (auto subtask = LoadSubtask(i); subtask && subtask->CanComplete()) {
            candidate = std::move(subtask);
            candidateId = i;
        }
    }
    // With Dialog, Dialog, Pointer and Pointer fitting at 2, entries 1 and 0 are tried next. A
    // dialog that does not fit is passed over, so 0 can still win; the first entry of another type
    // stops the walk.
    for (int i = candidateId - 1; candidate && i >= 0 && _subtasks[i]["type"].ToPlainText() == "Dialog"; --i) {
        if (auto subtask = LoadSubtask(i); subtask && subtask->CanComplete()) {
            candidate = std::move(subtask);
            candidateId = i;
        }
    }
    if (candidate)
        Begin(std::move(candidate), candidateId);
    else if (count == 0 && IsCompleted() && Listener)
        Listener->OnDone(*this);
}

// Looks forward only: from 1 of 4 entries, if 2 does not fit, 3 is tried. If that fails too,
// _subtaskId stops at 4 and the task finishes.
void Task::OnDone() {
    const auto keep = shared_from_this();
    EndSubtask();
    const int count = static_cast<int>(_subtasks.Size());
    while (++_subtaskId < count) {
        if (auto subtask = LoadSubtask(_subtaskId); subtask && subtask->CanComplete())
            return Begin(std::move(subtask), _subtaskId);
    }
    Log::Info("THE SUBTASK IS COMPLETE ****************************");
    Finished();
}

// From index 2 of 5 the order is 3, then 1, 0, then 3, 4. Index 2 itself is not retried here, but
// if nothing fits, the next StateUpdated searches the whole list again.
void Task::OnCheckNext() {
    const auto keep = shared_from_this();
    EndSubtask();
    const int count = static_cast<int>(_subtasks.Size());
    if (_subtaskId + 1 < count) {
        if (auto next = LoadSubtask(_subtaskId + 1); next && next->CanComplete())
            return Begin(std::move(next), _subtaskId + 1);
    }
    // End empties the list but leaves the index, so an index of 3 with no entries is cut to 0;
    // otherwise the loop below would read past the end.
    _subtaskId = std::min(_subtaskId, count);
    for (int i = _subtaskId - 1; i >= 0; --i) {
        if (auto subtask = LoadSubtask(i); subtask && subtask->CanComplete())
            return Begin(std::move(subtask), i);
    }
    for (int i = _subtaskId + 1; i < count; ++i) {
        if (auto subtask = LoadSubtask(i); subtask && subtask->CanComplete())
            return Begin(std::move(subtask), i);
    }
    OnSubtasksDone();
    Log::Warning("Could not find suitable subtask for task: {0}", TypeName());
}
