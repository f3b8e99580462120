#pragma once

#include "competition/leaderboards/LeaderboardRecords.h"

/// What the leaderboard window shows, kept between openings. Only the friends' list is ever filled: no request
/// asks the server for the players' and the teams' lists.
class Leaderboards {
public:
    struct ExtendedPlayerLeaderboardEntryData {
        std::vector<LeaderboardEntryData> GlobalEntries;
        std::vector<LeaderboardEntryData> LocalEntries;
    };
    struct ExtendedTeamLeaderboardEntryData {
        std::vector<std::shared_ptr<TeamsData>> GlobalEntries;
        std::vector<std::shared_ptr<TeamsData>> LocalEntries;
    };

    /// The user's rank in the held lists, -1 when it is not there. Throws for a type that is no list.
    int GetMyPosition(LeaderboardType type, bool global, const UserData* user) const;

    ExtendedPlayerLeaderboardEntryData PlayersEntries;
    ExtendedTeamLeaderboardEntryData TeamsEntries;
    std::vector<LeaderboardEntryData> FriendEntries;
};
