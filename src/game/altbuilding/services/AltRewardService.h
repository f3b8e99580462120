#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Service.h"
#include "game/altbuilding/config/AltChapterConfig.h"
#include "net/records/TaskBonusRewardData.h"

#include <map>

class AltTaskService;
class ChapterService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
class UiOrchestrator;

/// The bonus boxes along a chapter's progress bar.
class AltRewardService final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// By rising `TaskAmount`. A reward's index is its place here.
    std::vector<AltTaskBonusRewardData> GetChapterTaskRewards(int chapterId) const;
    std::optional<AltTaskBonusRewardData> GetCurrentTaskBonusRewardData(int chapterId, int rewardIndex) const;
    bool IsTaskBonusRewardClaimed(int chapterId, int rewardIndex) const;
    void AddTaskBonusRewardClaimed(int chapterId, int rewardIndex);
    /// Those that are earned, and not yet claimed.
    std::vector<TaskBonusRewardData> GetTaskBonusRewardClaims() const;
    /// Pays them, each once ever, and returns what was paid.
    std::vector<PlayerCurrency> ClaimAltTaskBonusRewards(const std::vector<TaskBonusRewardData>& claims);
    /// Adds up amounts of one type, and keeps only the first chest.
    static void SquashRewards(std::vector<PlayerCurrency>& allRewards, const PlayerCurrency& reward);

    bool BonusBarAnimating() const { return _bonusBarAnimating; }
    void SetBonusBarAnimating(bool state);
    /// A task was completed since the bar last moved.
    bool CanAnimationBonusBarAnimation() const { return _bonusBarAnimation; }
    void SetBonusBarAnimation(bool state) { _bonusBarAnimation = state; }

private:
    void CacheBonusRewards();
    void OnSubtaskCompleted();

    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _taskService;
    Inject<PlayerCurrencyService> _currency;
    Inject<EventQueue> _eventQueue;
    Inject<UiOrchestrator> _orchestrator;

    std::map<int, std::vector<AltTaskBonusRewardData>> _bonusRewards;
    bool _bonusBarAnimating = false;
    bool _bonusBarAnimation = false;
};
