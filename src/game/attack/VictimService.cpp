/*
 * Makes up the decoration of a location that is attacked, and leaves raids to a generator made for
 * each call. An attack uses location 1 of the chapter. The task configs are walked in their own
 * order, and the counts of built and damaged decors run along with them, so that order decides
 * which decors are built.
 */
#include "game/attack/VictimService.h"

#include "engine/system/Random.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/RandomRaidGenerator.h"

REGISTER_SERVICE(VictimService, IVictimTargets);

namespace {

constexpr int LeastBuiltDecors = 8;
constexpr int NumMaxBrokenDecors = 3;
constexpr float DamagedChance = 0.3f;

} // namespace

LocationDecorState VictimService::GenerateAttackTarget(int chapter) {
    return GenerateRandomLocationDecorState({chapter, 1});
}

std::vector<LocationDecorState> VictimService::GenerateRaidTargets() {
    return RandomRaidGenerator(*_chapters, *_references, *_random).GenerateRaidTargets().Victims;
}

LocationDecorState VictimService::GenerateRandomLocationDecorState(LocationAddress address) {
    const AltTaskConfigs configs = _chapters->GetTaskConfigs(address);
    // A location of eight tasks or fewer has no range to draw from; it is built whole.
    int built = _random->Range(LeastBuiltDecors, static_cast<int>(configs.size()));
    int broken = 0;
    LocationDecorState state{.Address = address};
    for (const auto& config : configs) {
        // Empty entries and tasks of another location do not use up the built count.
        if (!config || config->Address.LocationAddress != address)
            continue;
        auto task = std::make_shared<AltTaskData>(AltTaskData{.Address = config->Address});
        if (config->Type == TaskType::Clean) {
            task->Status = TaskStatus::Done;
        } else if (config->Type == TaskType::Build) {
            // Build tasks past the count are still added, without a drawn option. The count is
            // drawn from all configs, so with 4 cleaning and 8 building tasks a count of 9 builds
            // all eight.
            if (built >= 1) {
                task->Status = TaskStatus::Done;
                task->Option = static_cast<int>(
                    _random->Range(int64_t{config->DecorSetup.OptionStart}, int64_t{config->DecorSetup.OptionEnd} + 1));
                --built;
                // Once three decors are damaged, no further chance is drawn.
                if (broken < NumMaxBrokenDecors && _random->NextDouble() < DamagedChance) {
                    task->Damaged = true;
                    ++broken;
                }
            }
        } else {
            continue;
        }
        state.Tasks.push_back(std::move(task));
    }
    return state;
}
