/*
 * Turns a script entry into a loaded subtask. The entry's "type" is looked up in a fixed table of
 * factories, then among the types that features added at startup; the container makes the object,
 * and Load fills it from the entry. Nothing is cached, so asking twice for one entry gives two
 * separate objects. The caller owns the result and decides whether to start it.
 */
#include "game/tutorial/scripted/SubtaskService.h"

#include "engine/json/Json.h"
#include "game/tutorial/scripted/ScriptTypes.h"
#include "game/tutorial/scripted/catalogue/Subtasks.h"

REGISTER_SERVICE(SubtaskService);

namespace {

using SubtaskTypeTable = ScriptTypes<Subtask>;

// Built at the first call and shared by later ones. Two keys may name one class, as
// "PuzzleButtonPointer" and "PuzzlePlayroomPointer" do, but a key can stand here only once. This
// table is searched before the added types, so adding a key that is already listed here has no
// effect.
const SubtaskTypeTable& SubtaskTypes() {
    static const SubtaskTypeTable types({
        {"IntroMessage", &SubtaskTypeTable::Make<IntroSubtask>},
        {"BuildPointer", &SubtaskTypeTable::Make<BuildPointerSubtask>},
        {"BuildFinished", &SubtaskTypeTable::Make<BuildFinishedSubtask>},
        {"EnterUserName", &SubtaskTypeTable::Make<EnterUserNameSubtask>},
        {"GoToSpinner", &SubtaskTypeTable::Make<GoToSpinnerSubtask>},
        {"HintToSpin", &SubtaskTypeTable::Make<HintToSpinSubtask>},
        {"SlingToAttack", &SubtaskTypeTable::Make<SlingToAttackSubtask>},
        {"ShieldsWillProtect", &SubtaskTypeTable::Make<ShieldsWillProtectSubtask>},
        {"AttackTutorialPopup", &SubtaskTypeTable::Make<AttackTutorialSubtask>},
        {"RaidTutorial", &SubtaskTypeTable::Make<RaidPopupSubtask>},
        {"ChooseSomething0", &SubtaskTypeTable::Make<RaidSubtask>},
        {"AutospinTutorial", &SubtaskTypeTable::Make<AutoSpinSubtask>},
        {"PopupPointer", &SubtaskTypeTable::Make<PopupPointerSubtask>},
        {"DailySpinSectionPointer", &SubtaskTypeTable::Make<DailySpinSectionPointerSubtask>},
        {"DailySpinPlayroomPointer", &SubtaskTypeTable::Make<DailySpinSectionPointerSubtask>},
        {"DailySpinPointer", &SubtaskTypeTable::Make<DailySpinPointerSubtask>},
        {"PlayroomToLPointerSubtask", &SubtaskTypeTable::Make<PlayroomToLPointerSubtask>},
        {"GoToTOL", &SubtaskTypeTable::Make<GoToTreeOfLifeSubtask>},
        {"OpenAchievementMenu", &SubtaskTypeTable::Make<OpenAchievementMenuSubtask>},
        {"OpenAchievementMenu2", &SubtaskTypeTable::Make<OpenAchievementMenu2Subtask>},
        {"CollectAchievement", &SubtaskTypeTable::Make<CollectAchievementSubtask>},
        {"PuzzleButtonPointer", &SubtaskTypeTable::Make<PuzzleButtonPointerSubtask>},
        {"PuzzlePlayroomPointer", &SubtaskTypeTable::Make<PuzzleButtonPointerSubtask>},
    });
    return types;
}

} // namespace

std::shared_ptr<Subtask> SubtaskService::LoadSubtask(Task& task, const Json& entry, bool taskAuto) {
    std::shared_ptr<Subtask> subtask = SubtaskTypes().Create(entry["type"].ToPlainText(), *_container);
    // Null is an ordinary result here: the task's searches skip such an entry and try another.
    if (!subtask)
        return nullptr;
    subtask->Load(task, entry, taskAuto);
    return subtask;
}
