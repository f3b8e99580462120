#pragma once

#include "data/kinds/TlEventType.h"
#include "social/teams/TeamsData.h"

#include <string>

// What the teams service tells of the player's team. The hub's own pushes are in TeamHubSignals.h.

/// The history has arrived.
struct ChatEntriesUpdatedSignals {};
struct ChatMessagesLoadingSignal {
    bool Loading = false;
};
/// The player has reported a member to the support team.
struct TeamMemberReportedSignal {};
/// The teams screen reloads its lists.
struct RefreshTeamsDataSignal {};
/// Members who went offline a while ago no longer count as online.
struct TeamMembersGoneOfflineSignal {};
/// The free gift can be claimed, or has been.
struct TeamGiftStateChangedSignal {};
struct TeamTokensUpdatedSignal {};
/// A team tournament's standings, claim or end changed: its badges show it anew.
struct TeamTournamentDataUpdatedSignal {};
/// The team chest and the bingo have new data.
struct TeamEventsDataUpdatedSignal {};
struct AfterTeamEventUpdatedSignal {
    TlEventType Type = TlEventType::None;
};

/// The player joined a team, or founded one.
struct OnJoinedTeam {
    bool Success = false;
};
struct UserJoinedTeamSignal {
    TeamsData Team;
};
/// The player left the team, or was removed.
struct IHaveBeenKickedFromTeamSignal {};
/// A member joined, or asked to join.
struct TeamMemberAddedSignal {
    TeamMemberData Member;
};
struct TeamMemberRemovedSignal {
    std::string UserId;
};
/// A request to join was withdrawn or refused.
struct TeamMemberJoinRequestDeniedSignal {
    std::string UserId;
};
struct TeamAdminRightsChanged {};
struct TeamOnlineCountChangedSignal {};
/// The direct messages load again.
struct RefreshDirectMessagesSignal {};
/// The player's plea went out.
struct TeamEnergyRequestedSignal {};
/// The bingo resets its bet of team tokens.
struct UpdateDefaultTeamTokenBetSignal {};
/// The counts of the teams screen's side buttons have changed.
struct TeamSideNotificationsUpdatedSignal {};
