#include "game/tutorial/scripted/SubtaskService.h"

#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/catalogue/Subtasks.h"

#include <functional>
#include <map>
#include <string>

REGISTER_SERVICE(SubtaskService);

namespace {

using SubtaskFactory = std::shared_ptr<Subtask> (*)(Container&);

template <class T>
std::shared_ptr<Subtask> MakeSubtask(Container& container) {
    return container.Create<T>();
}

const std::map<std::string, SubtaskFactory, std::less<>>& SubtaskTypes() {
    static const std::map<std::string, SubtaskFactory, std::less<>> types = {
        {"IntroMessage", &MakeSubtask<IntroSubtask>},
        {"BuildPointer", &MakeSubtask<BuildPointerSubtask>},
        {"BuildFinished", &MakeSubtask<BuildFinishedSubtask>},
        {"EnterUserName", &MakeSubtask<EnterUserNameSubtask>},
        {"GoToSpinner", &MakeSubtask<GoToSpinnerSubtask>},
        {"HintToSpin", &MakeSubtask<HintToSpinSubtask>},
        {"SlingToAttack", &MakeSubtask<SlingToAttackSubtask>},
        {"ShieldsWillProtect", &MakeSubtask<ShieldsWillProtectSubtask>},
        {"AttackTutorialPopup", &MakeSubtask<AttackTutorialSubtask>},
        {"RaidTutorial", &MakeSubtask<RaidPopupSubtask>},
        {"ChooseSomething0", &MakeSubtask<RaidSubtask>},
        {"AutospinTutorial", &MakeSubtask<AutoSpinSubtask>},
        {"PopupPointer", &MakeSubtask<PopupPointerSubtask>},
        {"DailySpinSectionPointer", &MakeSubtask<DailySpinSectionPointerSubtask>},
        {"DailySpinPlayroomPointer", &MakeSubtask<DailySpinSectionPointerSubtask>},
        {"DailySpinPointer", &MakeSubtask<DailySpinPointerSubtask>},
        {"PlayroomToLPointerSubtask", &MakeSubtask<PlayroomToLPointerSubtask>},
        // TODO(treeoflife): "SimpleTolPopup"
        {"GoToTOL", &MakeSubtask<GoToTreeOfLifeSubtask>},
        {"OpenAchievementMenu", &MakeSubtask<OpenAchievementMenuSubtask>},
        {"OpenAchievementMenu2", &MakeSubtask<OpenAchievementMenu2Subtask>},
        {"CollectAchievement", &MakeSubtask<CollectAchievementSubtask>},
        {"PuzzleButtonPointer", &MakeSubtask<PuzzleButtonPointerSubtask>},
        {"PuzzlePlayroomPointer", &MakeSubtask<PuzzleButtonPointerSubtask>},
    };
    return types;
}

} // namespace

std::shared_ptr<Subtask> SubtaskService::LoadSubtask(Task& task, const Json& entry, bool taskAuto) {
    const auto& types = SubtaskTypes();
    const auto found = types.find(entry["type"].ToPlainText());
    if (found == types.end())
        return nullptr;
    std::shared_ptr<Subtask> subtask = found->second(*_container);
    subtask->Load(task, entry, taskAuto);
    return subtask;
}
