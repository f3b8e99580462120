#pragma once

#include "engine/json/Json.h"
#include "engine/system/DateTime.h"
#include "net/hub/HubPushes.h"
#include "social/teams/TeamsData.h"
#include "social/teams/tournament/TeamTournamentData.h"

#include <cstdint>
#include <memory>
#include <vector>

class JsonMapper;

/// The player's team in the saved profile: their own team, their plea and the pleas they helped, the day's
/// donations, the free gift, the join reward, chat read marks, team tournaments and the dates of invitations.
struct TeamCacheData {
    /// The player's own plea.
    struct PleadData {
        /// -1 while the plea is on its way, 0 when none was ever made.
        int64_t Id = 0;
        /// Given so far, and paid to the player already.
        int64_t Progress = 0;
        std::vector<PleadDonor> Donors;

        void Map(JsonMapper& m);
    };

    /// A plea of another member that the player has given to.
    struct HelpedPleadData {
        int64_t Id = 0;

        bool operator==(const HelpedPleadData&) const = default;
        void Map(JsonMapper& m);
    };

    /// In a team: the team's id is not 0.
    bool IsInTeam() const { return MyTeamData && MyTeamData->TeamId != 0; }

    /// A date before 1 second is read as now.
    void Map(JsonMapper& m);

    DateTime NextEnergyRequestTime;
    bool JoinTeamRewardRedeemed = false;
    int64_t RemainingDonations = 0;
    DateTime LastSpinDonationRefresh;
    PleadData CurrentPlead;
    std::vector<HelpedPleadData> HelpedPleas;
    std::shared_ptr<TeamsData> MyTeamData = std::make_shared<TeamsData>();
    /// Those that came while the player was away, from the profile answer. Not saved.
    std::vector<TeamInviteReceivedRequest> OfflineTeamInvites;
    /// The player's own state in each team tournament.
    std::vector<TeamTournamentData> Tournaments;
    /// The team tournaments that the profile answer announces. Not saved.
    std::vector<TeamTournamentInfo> TournamentInfos;
    DateTime JoinDate;
    int64_t LastSeenChatMessageId = 0;
    /// Unix seconds.
    int64_t LastFreeTeamGift = 0;
    /// Counted by the chat; not saved.
    int NumUnreadMessages = 0;
    int NumHelpablePleads = 0;
    bool PopUpShowed = false;
    /// `X` an invite's id, `Y` the Unix second when it was first seen.
    std::vector<Long2> InviteDates;
};
