/*
 * Turns a team's record into label text and hands the other parts of the window's state to their
 * widgets. Counts are formatted here, while the join type becomes a key in TypeText and is then
 * localized.
 */
#include "social/teams/info/TeamInfoWindow.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

#include <algorithm>

REGISTER_COMPONENT(TeamInfoView);
REGISTER_COMPONENT(TeamInfoWindow);

std::string TeamInfoView::TypeText(TeamJoinType type) {
    return type == TeamJoinType::None ? "" : "TeamJoinType" + ToString(type);
}

void TeamInfoView::Render() {
    // A team's name and description are its founder's words, never markup.
    _name->SetTagsEnabled(false);
    _name->SetText(State.Name);
    _description->SetTagsEnabled(false);
    _description->SetText(State.Description);
    _donations->SetText(Format("{}", State.Donations));
    const std::string type = TypeText(State.Type);
    // No type gives an empty label, without a lookup of an empty key.
    _type->SetText(type.empty() ? "" : Localize(type));
    // The clamp keeps the count within the limit shown: 53 members read 50/50.
    _membersCount->SetText(Format("{}/50", std::clamp(State.NumMembers, 0, 50)));
    _ticketsCount->SetText(Format("{}", State.NumTickets));
    _ticketsRequiredCount->SetText(Format("{}", State.NumTicketsRequiredToJoin));
    _totalChipsCalled->SetText(Format("{}", State.TotalChips));
    _totalChipsObject->SetActive(State.ChipsActive);
    _badge->SetState({.BadgeId = State.BadgeId});
}

void TeamInfoWindow::SetState(const ViewData& state) {
    _teamInfoView->SetState(state.TeamInfoViewData);
    // An empty list hides the group and skips its state; otherwise each update returns the focus
    // to entry 0.
    const bool members = !state.TeamMemberEntryData.empty();
    _teamMemberEntryGroup->Object().SetActive(members);
    if (members) {
        _teamMemberEntryGroup->SetState(state.TeamMemberEntryData);
        _teamMemberEntryGroup->Focus(0);
    }
    _joinButton->SetState(state.JoinOpenTeamButtonData);
    _loadingMembers->SetState(state.LoadingMembers);
    _joiningTeam->SetState(state.JoiningTeam);
}
