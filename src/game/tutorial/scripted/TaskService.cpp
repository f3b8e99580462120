/*
 * Makes tasks from script entries by their "type", through a fixed table and then the types that
 * features added. The Create calls give null for an unknown type, while Load treats it as a broken
 * script and fails. Load also fills the task and links it to its listener, leaving the caller to
 * start it.
 */
#include "game/tutorial/scripted/TaskService.h"

#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/ScriptTypes.h"
#include "game/tutorial/scripted/catalogue/Tasks.h"

REGISTER_SERVICE(TaskService);

namespace {

using TaskTypeTable = ScriptTypes<Task>;

// Built once, at the first call. "Autospin" and "Autospin2" share a class, so a script can hold
// both as distinct entries and tell them apart by type.
const TaskTypeTable& TaskTypes() {
    static const TaskTypeTable types({
        {"BuildBuilding", &TaskTypeTable::Make<BuildBuildingTask>},
        {"EnterUserName", &TaskTypeTable::Make<EnterUsernameTask>},
        {"SpinTutorial", &TaskTypeTable::Make<SpinTutorialTask>},
        {"AttackTutorial", &TaskTypeTable::Make<AttackTutorialTask>},
        {"RaidTutorial", &TaskTypeTable::Make<RaidTutorialTask>},
        {"ShieldTutorial", &TaskTypeTable::Make<ShieldTutorialTask>},
        {"FinalBuildBuilding", &TaskTypeTable::Make<FinalBuildBuildingsTask>},
        {"Autospin", &TaskTypeTable::Make<AutoSpinTask>},
        {"DailySpinTutorial", &TaskTypeTable::Make<DailySpinTutorialTask>},
        {"PlayroomToLTutorial", &TaskTypeTable::Make<PlayroomToLTutorialTask>},
        {"Autospin2", &TaskTypeTable::Make<AutoSpinTask>},
        {"FakeTask", &TaskTypeTable::Make<FakeTask>},
        {"AutoDealTask", &TaskTypeTable::Make<AutoDealTask>},
        {"Achievement", &TaskTypeTable::Make<AchievementTask>},
        {"PuzzleTutorial", &TaskTypeTable::Make<PuzzleTutorialTask>},
    });
    return types;
}

} // namespace

std::shared_ptr<Task> TaskService::Create(std::string_view type) {
    return TaskTypes().Create(type, *_container);
}

std::shared_ptr<Task> TaskService::Create(const Json& entry) {
    // The view points into a temporary string that lives until this call returns, so the lookup
    // must not keep it.
    return Create(std::string_view(entry["type"].ToPlainText()));
}

std::shared_ptr<Task> TaskService::Load(const Json& entry, TutorialEventType type, ITask* listener,
                                        std::string_view script) {
    std::shared_ptr<Task> task = Create(entry);
    if (!task)
        Fail("{} has no task of the type {}", script, entry["type"].ToPlainText());
    task->Load(entry, type);
    // Set after Load, so a task's Setup cannot report to the listener yet.
    task->Listener = listener;
    return task;
}
