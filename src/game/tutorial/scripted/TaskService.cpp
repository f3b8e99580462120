#include "game/tutorial/scripted/TaskService.h"

#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/catalogue/Tasks.h"

#include <functional>
#include <map>
#include <string>

REGISTER_SERVICE(TaskService);

namespace {

using TaskFactory = std::shared_ptr<Task> (*)(Container&);

template <class T>
std::shared_ptr<Task> MakeTask(Container& container) {
    return container.Create<T>();
}

// The tree of life's tasks join this list with its tutorial.
const std::map<std::string, TaskFactory, std::less<>>& TaskTypes() {
    static const std::map<std::string, TaskFactory, std::less<>> types = {
        {"BuildBuilding", &MakeTask<BuildBuildingTask>},
        {"EnterUserName", &MakeTask<EnterUsernameTask>},
        {"SpinTutorial", &MakeTask<SpinTutorialTask>},
        {"AttackTutorial", &MakeTask<AttackTutorialTask>},
        {"RaidTutorial", &MakeTask<RaidTutorialTask>},
        {"ShieldTutorial", &MakeTask<ShieldTutorialTask>},
        {"FinalBuildBuilding", &MakeTask<FinalBuildBuildingsTask>},
        {"Autospin", &MakeTask<AutoSpinTask>},
        {"DailySpinTutorial", &MakeTask<DailySpinTutorialTask>},
        {"PlayroomToLTutorial", &MakeTask<PlayroomToLTutorialTask>},
        {"Autospin2", &MakeTask<AutoSpinTask>},
        // TODO(treeoflife): "TolRefreshGoodsTask", "TolAssignJeepsTask", "TolCollectRewardTask" and "TolOutroTask"
        {"FakeTask", &MakeTask<FakeTask>},
        {"AutoDealTask", &MakeTask<AutoDealTask>},
        {"Achievement", &MakeTask<AchievementTask>},
        {"PuzzleTutorial", &MakeTask<PuzzleTutorialTask>},
    };
    return types;
}

} // namespace

std::shared_ptr<Task> TaskService::Create(std::string_view type) {
    const auto& types = TaskTypes();
    const auto found = types.find(type);
    return found == types.end() ? nullptr : found->second(*_container);
}

std::shared_ptr<Task> TaskService::Create(const Json& entry) {
    return Create(std::string_view(entry["type"].ToPlainText()));
}
