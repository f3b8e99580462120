#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <vector>

class ButtonDelegate;
class Image;
class Label;
struct DailyMissionProgress;

struct DailyMissionEntryViewData : ObjectViewData {
    std::string Title;
    /// What it asks, with the target.
    std::string SubTitle;
    std::string DifficultyText;
    int64_t Target = 0;
    int64_t Progress = 0;
    /// The prize, one item.
    std::vector<TournamentRewardItemViewData> Rewards;
    bool Claimed = false;
    std::shared_ptr<DailyMissionProgress> CacheEntry;
};

/// One mission: its progress and prize, a claim button once it is finished, a check mark once claimed. The button
/// sends "DAILY_MISSION_CLAIM" with the entry's data.
class DailyMissionEntry final : public ObjectUIView<DailyMissionEntryViewData> {
public:
    static constexpr const char* EventClaim = "DAILY_MISSION_CLAIM";

    bool ClaimShown() const;
    SceneObject* ClaimButton() const;

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _difficultyText{"Difficulty"};
    Child<Label> _progressText{"Value"};
    Child<Image> _progressImage{"Fill"};
    Child<TournamentRewardGroup> _rewardsA{"RewardsA"};
    Child<TournamentRewardGroup> _rewardsB{"RewardsB"};
    Child<SceneObject> _claimButtonObj{"Claim"};
    Child<SceneObject> _rewardsObj{"Prize"};
    Child<SceneObject> _doneGo{"Done"};
    Child<SceneObject> _notDoneGo{"NotDone"};
    Child<ButtonDelegate> _claimButton{"Claim"};
};

class DailyMissionEntryGroup final : public UIGroupViewPooled<std::shared_ptr<DailyMissionEntryViewData>> {};

struct DailyMissionsWindowViewData {
    std::vector<std::shared_ptr<DailyMissionEntryViewData>> DailyMissionEntries;
    std::shared_ptr<SimpleUiTimerViewData> TimerData = std::make_shared<SimpleUiTimerViewData>("", false);
};

/// The day's missions and the time until the next set.
class DailyMissionsWindow final : public WiredWindow<class DailyMissionsController, DailyMissionsWindowViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<DailyMissionEntryGroup> _entryGroup{"Entries"};
    Child<SimpleUiTimer> _timer{"Timer"};
};
