/*
 * Spreads the controller's record over the child views of the teams screen and keeps its layout in
 * step. The record's constructor sets event ids and the parts that start disabled. SetState passes
 * each part to its view, but makes the side badges on the first call only. Update then adjusts
 * what depends on the live layout: the width of the search results, the badges' scale and their
 * order.
 */
#include "social/teams/section/TeamsWindow.h"

#include "social/teams/section/TeamsController.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(TeamsWindow);

// Runs after the member initialisers, so the shared records already exist and can be filled in
// place.
TeamsWindowViewData::TeamsWindowViewData() {
    TabMyTeamData->InfoButtonData.EventId = TeamsController::EventInfoPressed;
    TeamChatViewData& chat = *TeamChatData;
    chat.ChatButtonData.EventId = TeamsController::EventChatButtonPressed;
    chat.ScrollButtonData->ScrollDownButtonData.EventId = TeamsController::EventScrollDownButtonPressed;
    chat.ScrollButtonData->ScrollDonationsBottomButton.EventId = TeamsController::EventScrollDonationsBottomPressed;
    chat.ScrollButtonData->ScrollDonationsTopButton.EventId = TeamsController::EventScrollDonationsTopPressed;
    chat.ChatInputViewData->Disabled = true;
    chat.RequestingEnergyLoader->Disabled = true;
    TeamsSideButtonsViewData& side = *SideButtonsData;
    side.Disabled = true;
    side.DmButtonData.EventId = TeamsController::EventDMPressed;
    side.ChatButtonData.EventId = TeamsController::EventChatPressed;
    side.MembersButtonData.EventId = TeamsController::EventMyMembersPressed;
    TeamGiftData->Disabled = true;
    ActiveTournamentData->Disabled = true;
    ClaimedTournamentData->Disabled = true;
    TeamChestData->Disabled = true;
}

template <class TViewData>
void TeamsWindow::AddBadge(std::string_view path, const std::shared_ptr<ViewDataWrapper<TViewData>>& state) {
    auto view = std::make_shared<PathSpawnableRefreshableView<TViewData>>(std::string(path), *PanelLeftParent, *this);
    view->SetState(state);
    LeftTop.push_back(std::move(view));
}

void TeamsWindow::SetState(const ViewData& state) {
    // The exchange gives false once, so the badges are made a single time. Later calls do not look
    // at these four fields: a change must be made inside the same shared objects, since a new
    // object put in their place would not reach the badge. Both tournament badges use one
    // blueprint with different data.
    if (!std::exchange(_badgesMade, true)) {
        AddBadge("Blueprints/Windows/SidePanels/TeamTournamentBadge", state.ActiveTournamentData);
        AddBadge("Blueprints/Windows/SidePanels/TeamTournamentBadge", state.ClaimedTournamentData);
        AddBadge("Blueprints/Windows/SidePanels/TeamChestEventBadge", state.TeamChestData);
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
    teamChatView->SetState(state.TeamChatData);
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
    // A member's side column stands over the right of the search tab: the results then leave room for it.
    constexpr float SideColumnRoom = 164;
    const float right = _teamsSideButtons->Object().IsActiveSelf() ? SideColumnRoom : 0;
    // A negative right offset pulls the edge inwards: -164 with the side column active, 0 without.
    // It is written only when it differs.
    if (_searchResults->OffsetMax().X != -right)
        _searchResults->SetOffsets(_searchResults->OffsetMin(), {-right, _searchResults->OffsetMax().Y});
    FitBadgesAboveFooter();
    if (!std::ranges::any_of(LeftTop, &IOrderView::NeedReorder))
        return;
    // Numbers are given afresh to active badges in the order of LeftTop. If the second of four is
    // inactive, the others get 0, 1 and 2, with no gap.
    int order = 0;
    for (const auto& view : LeftTop)
        if (view->Active())
            view->SetOrder(order++);
}

void TeamsWindow::FitBadgesAboveFooter() {
    // The badges stand under the side buttons, drawn from their top. Two tournaments, the chest and the free gift
    // together are taller than the room left above the footer, so then they are drawn smaller still.
    constexpr float BadgeScale = .88f;
    constexpr float FooterBand = 214;
    constexpr float Gap = 8;
    SceneObject& badges = *PanelLeftParent;
    // A height of zero, as with no badge laid out, would make the division below meaningless.
    const float height = badges.Size().Y;
    if (height <= 0)
        return;
    const float top = Object().ToLocal(badges.WorldRect().Max).Y;
    const float footer = Object().LocalRect().Min.Y + FooterBand;
    // With top at 0, the rect's lower edge at -600 and a height of 500, footer is -386 and the
    // scale (386 - 8) / 500, about .76. A height of 300 would give 1.26 and is held to .88; one of
    // 900 would give .42 and is raised to .5.
    const float scale = std::clamp((top - footer - Gap) / height, .5f, BadgeScale);
    // Skips differences too small to see, so that rounding does not set the scale again on each
    // update.
    if (std::abs(badges.Scale().X - scale) > .001f)
        badges.SetUniformScale(scale);
}

bool TeamsWindow::UpdateVisibilityInViewport() {
    return teamChatView->EntryGroup->UpdateVisibiltyInViewport();
}

// An offset of 12 with 8 active views gives {12, 20}: entries 12 to 19.
std::pair<int, int> TeamsWindow::ChatEntriesOnViews() const {
    const ChatEntryGroup& group = *teamChatView->EntryGroup;
    return {group.Offset(), group.Offset() + group.GetActiveViewCount()};
}
