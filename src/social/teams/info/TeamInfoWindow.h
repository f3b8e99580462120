#pragma once

#include "engine/scene/Child.h"
#include "social/teams/TeamsData.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "social/teams/members/TeamMemberEntry.h"
#include "social/teams/section/TeamsBrowseViews.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Label;

struct TeamInfoViewViewData {
    std::string Name;
    std::string Description;
    int Donations = 0;
    TeamJoinType Type = TeamJoinType::None;
    int NumMembers = 0;
    int NumTickets = 0;
    int NumTicketsRequiredToJoin = 0;
    int BadgeId = 0;
    /// The calls of all members in the team bingo.
    int64_t TotalChips = 0;
    bool ChipsActive = false;
    bool Disabled = false;

    bool operator==(const TeamInfoViewViewData&) const = default;
};

/// A team's card: badge, name, description, members, tickets, donations, what it takes to join, and its calls.
class TeamInfoView final : public UIView<TeamInfoViewViewData> {
public:
    /// The key of a join type's text; empty for none.
    static std::string TypeText(TeamJoinType type);

private:
    void Render() override;

    Child<Label> _name{"Name"};
    Child<Label> _description{"Description"};
    Child<Label> _membersCount{"Members"};
    Child<Label> _ticketsCount{"Tickets"};
    Child<Label> _donations{"Donations"};
    Child<Label> _ticketsRequiredCount{"TicketsRequired"};
    Child<Label> _type{"Type"};
    Child<Label> _totalChipsCalled{"TotalChips"};
    Child<SceneObject> _totalChipsObject{"Chips"};
    /// Shows a badge that loads later, when it has come.
    Child<TeamBadgeView> _badge{"TeamBadge"};
};

struct TeamInfoWindowViewData {
    std::shared_ptr<ObjectViewData> LoadingMembers = std::make_shared<ObjectViewData>();
    TeamInfoViewViewData TeamInfoViewData;
    TeamMemberEntryList TeamMemberEntryData;
    /// Hidden for a player who is in a team.
    JoinOpenTeamButtonViewData JoinOpenTeamButtonData{.Disabled = true};
    std::shared_ptr<ObjectViewData> JoiningTeam = std::make_shared<ObjectViewData>();
};

class TeamInfoWindow final : public WiredWindow<class TeamInfoController, TeamInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TeamInfoView> _teamInfoView;
    Child<TeamMemberEntryGroup> _teamMemberEntryGroup;
    Child<JoinOpenTeamButton> _joinButton{"Join"};
    Child<LoaderView> _loadingMembers{"LoadingMembers"};
    Child<LoaderView> _joiningTeam{"JoiningTeam"};
};
