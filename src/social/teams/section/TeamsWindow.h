#pragma once

#include "social/teams/chat/TeamChatViews.h"
#include "social/teams/chest/TeamChestBadgeView.h"
#include "social/teams/edit/TeamEditView.h"
#include "social/teams/section/MyTeamView.h"
#include "social/teams/section/TeamsBrowseViews.h"
#include "social/teams/section/TeamsSectionViews.h"
#include "social/teams/tournament/TeamTournamentBadgeView.h"
#include "social/teams/views/TeamRewardViews.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/SpawnableView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

#include <array>
#include <memory>

class TeamsController;

/// Everything that the teams screen shows, in one record that the controller changes and pushes whole.
struct TeamsWindowViewData {
    TeamsWindowViewData();

    TeamsTabButtonViewData TabButtonBingoEventData{.Type = TeamsTabType::BingoEvent};
    TeamsTabButtonViewData TabButtonTeamsData{.Type = TeamsTabType::Teams};
    TeamsTabButtonViewData TabButtonCreateData{.Type = TeamsTabType::Create};
    TeamsTabButtonViewData TabButtonChatData{.Type = TeamsTabType::Chat};
    TeamsTabButtonViewData TabButtonMyTeamData{.Type = TeamsTabType::MyTeam};
    TeamsTabButtonViewData TabButtonSearchData{.Type = TeamsTabType::Search};
    SharedViewData<TeamsTabViewData> TabTeamsData;
    SharedViewData<::TeamEditViewData> TeamEditViewData;
    SharedViewData<ObjectViewData> BigLoaderViewData{true};
    SharedViewData<MyTeamViewData> TabMyTeamData;
    SharedViewData<TeamsSearchViewData> TabSearchData;
    SharedViewData<TeamChatViewData> TeamChatData;
    SimpleUiTextViewData DescriptionData;
    SharedViewData<TeamTabSwitchViewData> TeamTabSwitchData;
    SharedViewData<TeamsLockedViewData> TeamsLockedData;
    SharedViewData<ObjectViewData> TabButtonsEmpty{false};
    SharedViewData<TeamsSideButtonsViewData> SideButtonsData;
    SharedViewData<TeamsParticleClearViewData> ClearParticles;
    SharedViewData<ObjectViewData> AutoJoinLoaderData{true};
    SharedViewData<ViewDataWrapper<TeamTournamentBadgeViewData>> ActiveTournamentData;
    SharedViewData<ViewDataWrapper<TeamTournamentBadgeViewData>> ClaimedTournamentData;
    SharedViewData<ViewDataWrapper<TeamChestBadgeViewData>> TeamChestData;
    SharedViewData<ViewDataWrapper<TeamFreeGiftBadgeViewData>> TeamGiftData;
};

/// The fourth section of the main screen: the player's team, or the teams to join, in tabs.
class TeamsWindow final : public WiredWindow<TeamsController, TeamsWindowViewData>, public IIsFocused {
public:
    void SetState(const ViewData& state) override;
    /// Whether the chat list worked out again which of its entries are in view.
    bool UpdateVisibilityInViewport();
    /// The chat's entries that lie on the list's views, from the first to one past the last: only those can be in view.
    std::pair<int, int> ChatEntriesOnViews() const;

private:
    void Update() override;
    void FitBadgesAboveFooter();

    template <class TViewData>
    void AddBadge(std::string_view path, const std::shared_ptr<ViewDataWrapper<TViewData>>& state);

    Child<TeamsTabButton> _tabButtonBingoEventData{"TabButtonBingoEvent"};
    Child<TeamsTabButton> _tabButtonTeamsData{"TabButtonTeams"};
    Child<TeamsTabButton> _tabButtonCreateData{"TabButtonCreate"};
    Child<TeamsTabButton> _tabButtonChatData{"TabButtonChat"};
    Child<TeamsTabButton> _tabButtonMyTeamData{"TabButtonMyTeam"};
    Child<TeamsTabButton> _tabButtonSearch{"TabButtonSearch"};
    Child<TeamsTab> _tabTeamsData{"TabTeams"};
    Child<MyTeamView> _tabMyTeamData{"TabMyTeam"};
    Child<TeamEditView> _tabCreate{"TabCreate"};
    Child<TeamsSearchView> _tabSearch{"TabSearch"};
    Child<TeamChatView> teamChatView{"TabChat"};
    Child<LoaderView> _bigLoaderView{"BigLoader"};
    Child<SimpleUiText> _descriptionText{"Description"};
    Child<TeamTabSwitchView> _teamTabSwitch{"Tabs"};
    Child<TeamsLockedView> _teamsLockedView{"Locked"};
    Child<EmptyObjectView> _tabButtonsDisable{"TabButtons"};
    Child<TeamsSideButtonsView> _teamsSideButtons{"SideButtons"};
    Child<TeamsParticleClearView> _teamsParticlesClear{"ParticlesClear"};
    Child<EmptyObjectView> _autoJoinLoading{"AutoJoinLoader"};
    Child<SceneObject> PanelLeftParent{"PanelLeft"};
    Child<SceneObject> _searchResults{"Results"};

    /// The side badges, in their order: the tournament, the ended tournament, the chest and the free gift.
    std::vector<std::shared_ptr<IOrderView>> LeftTop;
    bool _badgesMade = false;
};
