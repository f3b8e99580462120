/*
 * Picks three chapters for a raid and makes up the task states of one character for each. The
 * outfits handed out are remembered across the three characters, which matters when the same
 * chapter is picked more than once. Chapters whose model is not on the device are left out, except
 * chapter 1, which is not checked.
 */
#include "game/attack/RandomRaidGenerator.h"

#include "engine/system/Random.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/services/ChapterService.h"

namespace {

constexpr int RaidCharacters = 3;
constexpr int OutfitDraws = 10;

} // namespace

RaidDecorState RandomRaidGenerator::GenerateRaidTargets() {
    RaidDecorState state;
    for (const int chapter : PickChapters())
        state.Victims.push_back(GenerateCharacter(chapter));
    return state;
}

bool RandomRaidGenerator::IsModelLocal(int chapter) const {
    // A chapter without a model has an empty hash and counts as not local.
    const StringHash model = UniversalRefHolder::GetMainModelAssetUri({chapter, 2});
    return model != StringHash() && _references.IsLocalOrCached(model);
}

/// The chapter after the latest leads when its character is on the device, and comes again by even odds; the rest
/// are drawn from those whose characters are there, and chapter 1.
std::vector<int> RandomRaidGenerator::PickChapters() {
    const int latest = _chapters.GetLatestUnlockedChapterId().value_or(1);
    // Chapter 1 keeps the pool from being empty, so the draw below has something to pick.
    std::vector<int> pool{1};
    for (int chapter = 2; chapter <= latest + 1; ++chapter)
        if (IsModelLocal(chapter))
            pool.push_back(chapter);
    const bool nextIsLocal = IsModelLocal(latest + 1);
    std::vector<int> chapters;
    if (nextIsLocal)
        chapters.push_back(latest + 1);
    while (static_cast<int>(chapters.size()) < RaidCharacters) {
        // The pool holds the next chapter as well, so its odds are a little over a half.
        if (nextIsLocal && _random.Value() >= 0.5f)
            chapters.push_back(latest + 1);
        else
            chapters.push_back(pool[_random.Next(static_cast<int>(pool.size()))]);
    }
    return chapters;
}

LocationDecorState RandomRaidGenerator::GenerateCharacter(int chapter) {
    LocationDecorState state{.Address = {chapter, 2}};
    const AltTaskConfigs configs = _chapters.GetTaskConfigs(state.Address);
    const int count = static_cast<int>(configs.size());
    // At least three quarters of the tasks are done: with 10 tasks, 7 or more.
    const int done = count == 0 ? 0 : _random.Range(count * 3 / 4, count);
    for (int k = 0; k < count; ++k) {
        if (!configs[k])
            continue;
        const AltTaskConfig& config = *configs[k];
        auto task = std::make_shared<AltTaskData>(AltTaskData{.Address = config.Address});
        const bool clean = config.Type == TaskType::Clean;
        if (!clean) {
            const AltDecorSetup& setup = config.DecorSetup;
            for (int draw = 0; draw < OutfitDraws; ++draw) {
                task->Option =
                    static_cast<int>(_random.Range(int64_t{setup.OptionStart}, int64_t{setup.OptionEnd} + 1));
                // A task with a single option is taken at once and not recorded. Otherwise a taken
                // option is drawn again, and after ten draws the last one stays even if it
                // repeats.
                if (setup.OptionStart == setup.OptionEnd || _usedOutfit.insert(*task).second)
                    break;
            }
        }
        // Replaces the option drawn above, since a task that is only offered shows no chosen
        // decor.
        if (k >= done)
            task->Option = clean ? 1 : 0;
        task->Status = k < done ? TaskStatus::Done : TaskStatus::Offered;
        state.Tasks.push_back(std::move(task));
    }
    return state;
}
