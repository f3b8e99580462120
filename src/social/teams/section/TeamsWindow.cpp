#include "social/teams/section/TeamsWindow.h"

#include "social/teams/section/TeamsController.h"

REGISTER_COMPONENT(TeamsWindow);

TeamsWindowViewData::TeamsWindowViewData() {
    TabMyTeamData->InfoButtonData.EventId = TeamsController::EventInfoPressed;
    // TODO(teams): TeamChatData gets its button and scroll events, a hidden input and a hidden plea loader
    TeamsSideButtonsViewData& side = *SideButtonsData;
    side.Disabled = true;
    side.DmButtonData.EventId = TeamsController::EventDMPressed;
    side.ChatButtonData.EventId = TeamsController::EventChatPressed;
    side.MembersButtonData.EventId = TeamsController::EventMyMembersPressed;
    TeamGiftData->Disabled = true;
}

template <class TViewData>
void TeamsWindow::AddBadge(std::string_view path, const std::shared_ptr<ViewDataWrapper<TViewData>>& state) {
    auto view = std::make_shared<PathSpawnableRefreshableView<TViewData>>(std::string(path), *PanelLeftParent, *this);
    view->SetState(state);
    LeftTop.push_back(std::move(view));
}

void TeamsWindow::SetState(const ViewData& state) {
    if (!std::exchange(_badgesMade, true)) {
        // TODO(teams): the tournament's two badges, of "Blueprints/Windows/SidePanels/TeamTournamentBadge"
        // TODO(teams): the chest's badge, of "Blueprints/Windows/SidePanels/TeamChestEventBadge"
        AddBadge("Blueprints/Windows/SidePanels/TeamFreeGiftBadge", state.TeamGiftData);
    }
    _tabButtonBingoEventData->SetState(state.TabButtonBingoEventData);
    _tabButtonTeamsData->SetState(state.TabButtonTeamsData);
    _tabButtonCreateData->SetState(state.TabButtonCreateData);
    _tabButtonChatData->SetState(state.TabButtonChatData);
    _tabButtonMyTeamData->SetState(state.TabButtonMyTeamData);
    _tabButtonSearch->SetState(state.TabButtonSearchData);
    _tabTeamsData->SetState(state.TabTeamsData);
    _tabCreate->SetState(state.TeamEditViewData);
    _bigLoaderView->SetState(state.BigLoaderViewData);
    _tabMyTeamData->SetState(state.TabMyTeamData);
    _tabSearch->SetState(state.TabSearchData);
    // TODO(teams): the chat's TeamChatView gets TeamChatData
    _descriptionText->SetState(state.DescriptionData);
    _teamTabSwitch->SetState(state.TeamTabSwitchData);
    _teamsLockedView->SetState(state.TeamsLockedData);
    _tabButtonsDisable->SetState(state.TabButtonsEmpty);
    _teamsSideButtons->SetState(state.SideButtonsData);
    _teamsParticlesClear->SetState(state.ClearParticles);
    _autoJoinLoading->SetState(state.AutoJoinLoaderData);
}

void TeamsWindow::Update() {
    WiredWindow::Update();
    if (!std::ranges::any_of(LeftTop, &IOrderView::NeedReorder))
        return;
    int order = 0;
    for (const auto& view : LeftTop)
        if (view->Active())
            view->SetOrder(order++);
}

bool TeamsWindow::UpdateVisibilityInViewport() {
    // TODO(teams): the chat list works out which of its entries are in view
    return false;
}
