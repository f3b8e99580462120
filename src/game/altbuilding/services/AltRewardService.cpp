/*
 * Keeps the bonus rewards of each chapter in a sorted cache, finds those that are earned and pays
 * them out. A reward is known by its chapter and its index in that cache, and the same index is
 * stored in the chapter's ClaimedBonusRewards. GetTaskBonusRewardClaims gathers what is due, and
 * ClaimAltTaskBonusRewards checks it again, merges the amounts, records the claims and deposits.
 * Two separate flags tell the progress bar whether it is moving and whether it has something to
 * show.
 */
#include "game/altbuilding/services/AltRewardService.h"

#include "data/Library.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

struct LoadCompletedSignal;

REGISTER_SERVICE(AltRewardService);

void AltRewardService::Initialize() {
    _signal->Subscribe<TaskCompletedSignal>(this, &AltRewardService::OnSubtaskCompleted);
    _signal->Subscribe<LoadCompletedSignal>(this, &AltRewardService::CacheBonusRewards);
    CacheBonusRewards();
}

void AltRewardService::CacheBonusRewards() {
    const auto config = _library->Get<DynamicConfig>();
    // A non-empty list in the dynamic config replaces the library's rows altogether; the two are
    // not merged.
    auto rows = config && !config->Get(DynamicConfigKeys::AltTaskBonusRewardDatas).empty()
                    ? config->Get(DynamicConfigKeys::AltTaskBonusRewardDatas)
                    : _library->GetAll<AltTaskBonusRewardData>().ToList();
    // The order decides each reward's index, and saved claims refer to that index. The sort is
    // stable, so rows with equal TaskAmount keep the order of their source.
    std::ranges::stable_sort(rows, {}, &AltTaskBonusRewardData::TaskAmount);

    _bonusRewards.clear();
    // emplace_back copies the row, so the energy count below is overridden in the cache and not in
    // the configuration. Rows are appended in sorted order, which leaves each chapter's list
    // sorted too.
    for (const auto& row : rows)
        for (PlayerCurrency& reward : _bonusRewards[row->ChapterId].emplace_back(*row).Rewards)
            if (reward.Type == CurrencyType::Energy && config && config->Get(DynamicConfigKeys::AltBonusBarSpins) > 0)
                reward.Count = config->Get(DynamicConfigKeys::AltBonusBarSpins);
}

void AltRewardService::OnSubtaskCompleted() {
    // The debug panel's task editor completes subtasks by the dozen: no bar plays for those.
    if (!_orchestrator->IsControllerOpen(UiBlueprintType::Debug))
        _bonusBarAnimation = true;
}

std::vector<AltTaskBonusRewardData> AltRewardService::GetChapterTaskRewards(int chapterId) const {
    const auto found = _bonusRewards.find(chapterId);
    return found != _bonusRewards.end() ? found->second : std::vector<AltTaskBonusRewardData>();
}

std::optional<AltTaskBonusRewardData> AltRewardService::GetCurrentTaskBonusRewardData(int chapterId,
                                                                                      int rewardIndex) const {
    const auto rows = GetChapterTaskRewards(chapterId);
    return rewardIndex >= 0 && rewardIndex < std::ssize(rows) ? std::optional(rows[rewardIndex]) : std::nullopt;
}

bool AltRewardService::IsTaskBonusRewardClaimed(int chapterId, int rewardIndex) const {
    const auto chapter = _chapterService->GetChapter(chapterId);
    // ClaimedBonusRewards is empty until the first claim of the chapter, which reads as not
    // claimed.
    return chapter && chapter->ClaimedBonusRewards && std::ranges::count(*chapter->ClaimedBonusRewards, rewardIndex);
}

void AltRewardService::AddTaskBonusRewardClaimed(int chapterId, int rewardIndex) {
    const auto chapter = _chapterService->GetChapter(chapterId);
    if (!chapter || IsTaskBonusRewardClaimed(chapterId, rewardIndex))
        return;
    if (!chapter->ClaimedBonusRewards)
        chapter->ClaimedBonusRewards.emplace();
    chapter->ClaimedBonusRewards->push_back(rewardIndex);
}

std::vector<TaskBonusRewardData> AltRewardService::GetTaskBonusRewardClaims() const {
    std::vector<TaskBonusRewardData> claims;
    for (const auto& [chapter, rows] : _bonusRewards) {
        if (!_chapterService->IsChapterUnlocked(chapter))
            continue;
        // With amounts of 3, 6 and 10, 7 finished tasks and index 0 already claimed, only index 1
        // is returned.
        const int finished = _taskService->GetNumChapterTasksFinished(chapter);
        for (int index = 0; index < std::ssize(rows); ++index)
            if (rows[index].TaskAmount <= finished && !IsTaskBonusRewardClaimed(chapter, index))
                claims.push_back({chapter, index});
    }
    return claims;
}

std::vector<PlayerCurrency> AltRewardService::ClaimAltTaskBonusRewards(const std::vector<TaskBonusRewardData>& claims) {
    std::vector<PlayerCurrency> rewards;
    for (const auto [chapter, index] : claims) {
        const auto row = GetCurrentTaskBonusRewardData(chapter, index);
        // Checked for each entry, after the earlier ones were recorded, so an entry listed twice
        // is skipped the second time. An index outside the chapter's rows is skipped as well.
        if (!row || IsTaskBonusRewardClaimed(chapter, index))
            continue;
        for (const PlayerCurrency& reward : row->Rewards)
            SquashRewards(rewards, reward);
        AddTaskBonusRewardClaimed(chapter, index);
    }
    // The body runs only if something was earned, so claims has a last element here. That last
    // claim names the context for all deposits.
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::AltTaskBonusReward(claims.back().RewardIndex));
    // Sent even when nothing was paid. It carries the claims as they were passed in, skipped ones
    // included, next to the merged rewards.
    _eventQueue->Enqueue("alt-task-bonus-reward-claim",
                         EventQueueEvents::Text(EventQueueEvents::AltTaskBonusReward{claims, rewards}));
    return rewards;
}

void AltRewardService::SquashRewards(std::vector<PlayerCurrency>& allRewards, const PlayerCurrency& reward) {
    // A second chest is dropped, even one of another type.
    if (reward.IsChest() && QuickCurrencyCollection{allRewards}.HasChest())
        return;
    // Amounts of one type become one entry: 50 followed by 30 gives 80.
    if (const auto same = std::ranges::find(allRewards, reward.Type, &PlayerCurrency::Type); same != allRewards.end())
        *same = *same + reward.Count;
    else
        allRewards.push_back(reward);
}

void AltRewardService::SetBonusBarAnimating(bool state) {
    // The signal goes out only when the value changes, so setting the same state again is silent.
    if (std::exchange(_bonusBarAnimating, state) != state)
        _signal->Fire(TaskBonusBarAnimationStateChangedSignal{state});
}
