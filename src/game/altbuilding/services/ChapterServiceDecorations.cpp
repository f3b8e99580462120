/*
 * Works out what the slots of a location show by joining two sources on the task's address: table
 * rows, which name slots and assets, and the player's tasks, which hold option, damage and status.
 * A question about a slot first finds the task that owns it, then goes on as a question about that
 * task. A question about a list of tasks ranks them instead and lets the first to claim a slot
 * keep it. Changes are written into the player's task first and then announced through the signal
 * bus, with the announced data read back from that task.
 */
#include "assets/records/VictimTargets.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace {

// Every slot of the row gets the same option, damage and shop icon. DecorBase is paired with Slot
// by index and may be shorter: with three slots and two bases, the third setting gets a default
// StringHash rather than a read past the end.
std::vector<DecorViewSetting> DecorViewSettings(const AltTaskConfig& row, int option, bool damaged) {
    const DecorAssetSetup& assets = row.DecorSetup.Assets;
    std::vector<DecorViewSetting> settings;
    for (size_t index = 0; index < assets.Slot.size(); ++index)
        settings.push_back({.Data = {{row.Address.LocationAddress, assets.Slot[index]}, option, damaged},
                            .UriBase = index < assets.DecorBase.size() ? assets.DecorBase[index] : StringHash(),
                            .ShopIconBase = assets.ShopIconBase});
    return settings;
}

struct DecorViewSettingRecipe {
    std::shared_ptr<AltTaskData> Task;
    std::shared_ptr<AltTaskConfig> Row;

    /// Done tasks come first, the latest leading; then the others in table order.
    std::pair<bool, int> VisualRank() const {
        // False sorts before true, and the negated ID turns the order of the done tasks round.
        // Done tasks 3 and 5 with open tasks 2 and 7 rank as (false, -5), (false, -3), (true, 2),
        // (true, 7).
        return Task->Status == TaskStatus::Done ? std::pair(false, -Row->ID) : std::pair(true, Row->ID);
    }
};

} // namespace

std::optional<TaskAddress> ChapterService::GetTaskAddress(const DecorAddress& decor) const {
    std::optional<TaskAddress> owner;
    // The first task with the slot becomes owner whatever its status, and a later one replaces it
    // only if its status is not None. For three such tasks with None, Done, None the owner is the
    // first, then the second, and stays the second. The result depends on the order of GetTasks,
    // as nothing is sorted here.
    for (const auto& task : _taskService->GetTasks(decor.LocationAddress)) {
        const auto row = GetTaskConfig(task->Address);
        if (row && std::ranges::count(row->DecorSetup.Assets.Slot, decor.Slot) &&
            (!owner || task->Status != TaskStatus::None))
            owner = task->Address;
    }
    return owner;
}

std::shared_ptr<AltTaskConfig> ChapterService::GetTaskConfig(const DecorAddress& decor) const {
    const auto owner = GetTaskAddress(decor);
    return owner ? GetTaskConfig(*owner) : nullptr;
}

std::shared_ptr<AltTaskData> ChapterService::GetPlayerTaskData(const DecorAddress& decor) const {
    const auto owner = GetTaskAddress(decor);
    return owner ? _taskService->GetTask(*owner) : nullptr;
}

std::optional<DecorAssetSetup> ChapterService::GetDecorAssetSetup(const DecorAddress& decor) const {
    const auto row = GetTaskConfig(decor);
    return row ? std::optional(row->DecorSetup.Assets) : std::nullopt;
}

std::shared_ptr<AltTaskConfig> ChapterService::GetTaskConfig(const TaskAddress& task) const {
    return _taskService->GetTaskConfig(task);
}

std::optional<AltDecorSetup> ChapterService::GetDecorSetup(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    return row ? std::optional(row->DecorSetup) : std::nullopt;
}

// Needs only the row, so it does not ask whether the player has the task, as GetDecorData does.
std::vector<DecorAddress> ChapterService::GetDecorAddress(const TaskAddress& task) const {
    std::vector<DecorAddress> addresses;
    if (const auto row = GetTaskConfig(task))
        for (const StringHash& slot : row->DecorSetup.Assets.Slot)
            addresses.push_back({task.LocationAddress, slot});
    return addresses;
}

std::vector<DecorData> ChapterService::GetDecorData(const TaskAddress& task) const {
    std::vector<DecorData> data;
    for (const DecorViewSetting& setting : GetDecorViewSetting(task))
        data.push_back(setting.Data);
    return data;
}

std::vector<DecorViewSetting> ChapterService::GetDecorViewSettings(const AltTaskList& tasks) const {
    std::vector<DecorViewSettingRecipe> recipes;
    for (const auto& task : tasks)
        if (const auto row = GetTaskConfig(task->Address))
            recipes.push_back({task, row});
    // Must come before the loop below, which keeps the first setting it meets for a slot and drops
    // later ones.
    std::ranges::sort(recipes, {}, &DecorViewSettingRecipe::VisualRank);

    std::vector<DecorViewSetting> settings;
    const auto slotOf = [](const DecorViewSetting& setting) -> const StringHash& { return setting.Data.Address.Slot; };
    for (const auto& [task, row] : recipes)
        for (const DecorViewSetting& setting : DecorViewSettings(*row, task->Option, task->Damaged))
            if (!std::ranges::count(settings, slotOf(setting), slotOf))
                settings.push_back(setting);
    return settings;
}

std::optional<std::vector<DecorViewSetting>>
ChapterService::GetPlayerLocationDecorations(LocationAddress location) const {
    // Callers can tell the cases apart: nullopt for a chapter the player lacks, an empty list for
    // one whose tasks give no settings.
    if (!IsChapterUnlocked(location.Chapter))
        return std::nullopt;
    return GetDecorViewSettings(_taskService->GetTasks(location));
}

std::vector<DecorViewSetting> ChapterService::GetLocationDecors(const LocationDecorState& state) const {
    return GetDecorViewSettings(state.Tasks);
}

std::vector<DecorViewSetting> ChapterService::GetDecorViewSetting(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    const auto saved = _taskService->GetTask(task);
    // Both halves are needed: the row for slots and assets, the player's task for option and
    // damage.
    if (!row || !saved)
        return {};
    return DecorViewSettings(*row, saved->Option, saved->Damaged);
}

std::vector<DecorViewSetting> ChapterService::GetDecorViewSetting(const DecorAddress& decor) const {
    const auto owner = GetTaskAddress(decor);
    return owner ? GetDecorViewSetting(*owner) : std::vector<DecorViewSetting>();
}

std::vector<std::vector<DecorViewSetting>> ChapterService::GetSubtaskDecoration(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    if (!row || row->DecorSetup.Assets.Slot.empty() || !IsChapterUnlocked(task.LocationAddress.Chapter))
        return {};
    std::vector<std::vector<DecorViewSetting>> options;
    // Both ends are included, so 1 to 3 gives three entries, and entry 0 stands for OptionStart,
    // not for option 0. They are shown undamaged whatever the player's task says.
    for (int option = row->DecorSetup.OptionStart; option <= row->DecorSetup.OptionEnd; ++option)
        options.push_back(DecorViewSettings(*row, option, false));
    return options;
}

bool ChapterService::ChangeDecoration(const TaskAddress& task, int newOption, bool preview, bool canceled,
                                      bool withoutAnim) {
    const auto saved = _taskService->GetTask(task);
    if (!saved)
        return false;
    // The option is written before the signal because GetDecorData reads it back from this same
    // task. With option 1 kept and 2 previewed, the signal carries 2 and the task then returns to
    // 1. Without a row there is nothing to announce, but the change still holds and the result is
    // true.
    const int oldOption = std::exchange(saved->Option, newOption);
    if (GetTaskConfig(task))
        _signal->Fire(AltDecorationChangedSignal{GetDecorData(task), preview, canceled, withoutAnim});
    if (preview)
        saved->Option = oldOption;
    return true;
}

bool ChapterService::ChangeDecoration(const DecorAddress& decor, int newOption, bool preview, bool canceled,
                                      bool withoutAnim) {
    const auto owner = GetTaskAddress(decor);
    return owner && ChangeDecoration(*owner, newOption, preview, canceled, withoutAnim);
}

bool ChapterService::DamageDecoration(const TaskAddress& task, bool damaged) {
    const auto saved = _taskService->GetTask(task);
    if (!saved)
        return false;
    // Set before the call below, so that the signal carries the new damage; passing the present
    // option leaves the choice as it was.
    saved->Damaged = damaged;
    return ChangeDecoration(task, saved->Option);
}

int ChapterService::GetNumDamagedTasksInChapter(int chapter) const {
    return static_cast<int>(std::ranges::count(_taskService->GetChapterTasks(chapter), true, &AltTaskData::Damaged));
}

AnimatorParams ChapterService::GetAnimatorParams(LocationAddress location) const {
    const auto chapter = GetChapterConfig(location.Chapter);
    if (!chapter || !IsChapterUnlocked(location.Chapter))
        return AnimatorParams::None;
    AnimatorParams flags = chapter->DefaultAnimatorParams;
    // Each done task flips its bits rather than setting them, so it can also switch a default off:
    // defaults 01 with done tasks 01 and 10 give 10. Two done tasks with the same bit cancel out,
    // and their order does not matter.
    for (const auto& task : _taskService->GetTasks(location))
        if (const auto row = GetTaskConfig(task->Address); row && task->Status == TaskStatus::Done)
            flags = flags ^ row->AnimatorParam;
    return flags;
}

std::string ChapterService::GetDecorName(const StringHash& decorBase, int option) {
    return Localize(AltDecorNameTranslator::Instance().Translate({decorBase, option})->Value());
}
