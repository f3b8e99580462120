#pragma once

#include "assets/records/DecorData.h"
#include "data/profile/AltPlayerData.h"
#include "economy/IChapterProgress.h"
#include "engine/base/Owner.h"
#include "engine/di/Service.h"
#include "game/altbuilding/config/AltChapterConfig.h"
#include "game/altbuilding/config/AltTaskConfig.h"

class AltTaskService;
class ConfigManifestService;
class EventQueue;
class Library;
class Random;
class SignalBus;
struct LocationDecorState;

using AltTaskConfigs = std::vector<std::shared_ptr<AltTaskConfig>>;

/// The player's way through the chapters, and what the slots of their locations show.
/// Without a profile, a chapter or a row, every answer is empty and nothing changes.
class ChapterService final : public Owner, public IInitializable, public IChapterProgress {
public:
    enum class ChapterChangeError { NotAvailable = -2, CannotUnlock, AlreadyOnChapter, Success, SuccessUnlocked };

    void Initialize() override;
    /// After every full load: makes the latest chapter current, and gives a new player the first.
    void SetUpPlayerData();

    /// The chapter on screen. It is not saved.
    std::optional<int> GetCurrentChapter() const;
    /// Unlocks the chapter first, if it is the next one.
    ChapterChangeError ChangeChapter(int next);
    void ChangeChapterInternal(int next);

    // The steps of a chapter's life. Each is refused unless the one before was the last taken.
    bool CreateNextChapter(int chapterId);
    bool UnlockChapter(int chapterId, bool silent = false);
    bool CompleteChapter(int chapterId, bool silent = false);
    bool TryFinishChapter(int chapterId, bool silent = false);
    void EnsureTasksAndTryCompleteChapter(int chapterId);

    bool IsChapterAvailable(int chapterId) const;
    /// The player has the chapter, in whatever state.
    bool IsChapterUnlocked(int chapterId) const;
    bool CanChapterBeUnlocked(int chapterId) const;
    /// The chapter after the latest, if the player may go on to it.
    std::optional<int> GetChapterToUnlock() const;
    /// All of its tasks are done.
    bool CanChapterBeCompleted(int chapterId) const;
    bool CanCompleteChapter(int chapterId) const;
    bool CanFinishChapter(int chapterId) const;
    bool CanFinishAnyChapter() const;

    std::shared_ptr<AltPlayerData> GetPlayerData() const;
    std::shared_ptr<Chapter> GetChapter(int chapterId) const;
    /// The highest chapter of the table that the player has.
    std::optional<int> GetLatestUnlockedChapterId() const override;
    std::optional<int> GetLatestUnlockedChapterIdForOthers(const AltPlayerData* data) const;
    std::optional<int> GetLatestUnlockedChapterIdOf(const AltPlayerData* data) const override {
        return GetLatestUnlockedChapterIdForOthers(data);
    }
    /// The chapter that was unlocked last.
    std::optional<int> GetLastUnlockedChapter() const;
    static std::optional<int> GetLastUnlockedChapter(const AltPlayerData& data);
    std::optional<int> GetNextChapterId(int chapterId) const;
    /// The highest chapter that has tasks; at least 1.
    int GetMaxChapterId() const;
    int GetAvailableChapterCount() const;
    static int GetDoneTaskCount(const AltTaskList& tasks);
    std::vector<PlayerCurrency> GetChapterRewards(int chapterId) const;

    // Rows, in table order.
    std::vector<std::shared_ptr<AltChapterConfig>> GetAllChapterConfig() const;
    std::shared_ptr<AltChapterConfig> GetChapterConfig(int chapterId) const;
    AltTaskConfigs GetTaskConfigs(LocationAddress location) const;
    AltTaskConfigs GetChapterAllSubtaskConfigs(int chapter, TaskType type) const;
    /// One of the chapter's locations that have a task of the type, or else 1.
    int GetRandomTaskIdForChapter(int chapter, TaskType type) const;

    std::vector<std::shared_ptr<ChapterCharacterConfig>> GetCharacterConfigForChapter(int chapter) const;
    std::shared_ptr<ChapterCharacterConfig> GetCharacterConfigForChapter(int chapter, int characterId) const;
    void SetChapterCharacter(ChapterCharacterAddress address);
    /// Nothing until the player has chosen.
    std::optional<int> GetChapterCharacter(int chapter) const;

    /// The task that decides what a slot shows: the last of its tasks that has been offered, or else the first.
    std::optional<TaskAddress> GetTaskAddress(const DecorAddress& decor) const;
    std::shared_ptr<AltTaskConfig> GetTaskConfig(const DecorAddress& decor) const;
    std::shared_ptr<AltTaskData> GetPlayerTaskData(const DecorAddress& decor) const;
    std::optional<DecorAssetSetup> GetDecorAssetSetup(const DecorAddress& decor) const;
    std::shared_ptr<AltTaskConfig> GetTaskConfig(const TaskAddress& task) const;
    std::optional<AltDecorSetup> GetDecorSetup(const TaskAddress& task) const;
    std::vector<DecorAddress> GetDecorAddress(const TaskAddress& task) const;
    std::vector<DecorData> GetDecorData(const TaskAddress& task) const;

    /// One setting for each slot that the tasks name: that of its last done task, or else of its first.
    std::vector<DecorViewSetting> GetDecorViewSettings(const AltTaskList& tasks) const;
    /// Nothing when the player does not have the chapter.
    std::optional<std::vector<DecorViewSetting>> GetPlayerLocationDecorations(LocationAddress location) const;
    std::vector<DecorViewSetting> GetLocationDecors(const LocationDecorState& state) const;
    /// What all the slots of the task show; for a slot, those of the task that owns it.
    std::vector<DecorViewSetting> GetDecorViewSetting(const TaskAddress& task) const;
    std::vector<DecorViewSetting> GetDecorViewSetting(const DecorAddress& decor) const;
    /// The task's options, each once, with a setting for each of its slots.
    std::vector<std::vector<DecorViewSetting>> GetSubtaskDecoration(const TaskAddress& task) const;

    /// A `preview` is announced, but not kept.
    bool ChangeDecoration(const TaskAddress& task, int newOption, bool preview = false, bool canceled = false,
                          bool withoutAnim = false);
    bool ChangeDecoration(const DecorAddress& decor, int newOption, bool preview = false, bool canceled = false,
                          bool withoutAnim = false);
    bool DamageDecoration(const TaskAddress& task, bool damaged);
    int GetNumDamagedTasksInChapter(int chapter) const;

    AnimatorParams GetAnimatorParams(LocationAddress location) const;
    static std::string GetDecorName(const StringHash& decorBase, int option);

private:
    void SubtaskCompleted();
    bool OpenChapter(int chapterId);
    bool HasStatus(int chapterId, ChapterStatus status) const;
    bool Advance(int chapterId, ChapterStatus from, ChapterStatus to);

    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<AltTaskService> _taskService;
    Inject<EventQueue> _eventQueue;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Random> _random;

    int _currentChapter = 0;
};
