#pragma once

#include "competition/TournamentViews.h"
#include "competition/tournament/TournamentData.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class Library;
class SpriteSheetResourceLoader;
class TrophyService;
class UiOrchestrator;

/// One realtime tournament: a finished one, or the running one with the points its next tier needs.
struct TournamentHistoryEntryViewData : ObjectViewData {
    TournamentHistoryDataEntry Data;
    bool Ended = false;
    int NextRttTier = 7;
    int64_t NextRttTierPointsNeeded = 0;
};

class TournamentHistoryEntry final : public ObjectUIView<TournamentHistoryEntryViewData> {
public:
    /// The six kinds of a history row in their order, each disabled when the reward has none of it.
    static std::vector<TournamentRewardItemViewData> RewardItems(const TournamentReward& reward);
    /// The tier's name, "RTTTier" and the tier's name as a key; none for places 1 and 2.
    static std::string BadgeText(int tier, int64_t rank);
    void SetState(const std::shared_ptr<TournamentHistoryEntryViewData>& state) override;

private:
    void Render() override {}

    Child<Image> _badgeImage{"BadgeImage"};
    Child<Label> _badgeText{"BadgeText"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<SceneObject> _rewardsLabelNone{"NoRewards"};
    Child<Label> _endedLabel{"EndedLabel"};
    Child<Label> _endedText{"EndedText"};
    Child<Label> _rankText{"RankText"};
    Child<SceneObject> _nextRankBox{"NextRankBox"};
    Child<Label> _nextRankLabel{"NextRankLabel"};
    Child<Label> _nextRankText{"NextRankText"};
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<TrophyService> _trophies;
};

class TournamentHistoryGroup final : public UIGroupViewPooled<std::shared_ptr<TournamentHistoryEntryViewData>> {};

struct TournamentHistoryWindowViewData {
    std::shared_ptr<TournamentHistoryEntryViewData> CurrentTournamentData;
    std::vector<std::shared_ptr<TournamentHistoryEntryViewData>> TournamentHistoryEntries;
    bool ShowCurrent = false;
    bool ShowPast = false;
    bool ShowNone = true;
};

class TournamentHistoryWindow final
    : public WiredWindow<class TournamentHistoryController, TournamentHistoryWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentHistoryEntry> _currentTournament{"Current"};
    Child<TournamentHistoryGroup> _historyGroupShort{"PastShort"};
    Child<TournamentHistoryGroup> _historyGroupTall{"PastTall"};
    Child<SceneObject> _sectionCurrent{"SectionCurrent"};
    Child<SceneObject> _sectionPastShort{"SectionPastShort"};
    Child<SceneObject> _sectionPastTall{"SectionPastTall"};
    Child<SceneObject> _sectionNone{"SectionNone"};
    Child<SceneObject> _pastTitle{"PastTitle"};
};

/// The results of the realtime tournaments that the player took part in, newest first.
class TournamentHistoryController final : public WiredController<TournamentHistoryWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TournamentHistory; }
    const TournamentHistoryWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<class RealtimeTournamentService> _realtimeTournaments;
    TournamentHistoryWindowViewData _state;
};
