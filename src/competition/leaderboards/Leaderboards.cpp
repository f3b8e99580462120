/*
 * Looks up the user's rank in the lists held by `Leaderboards`. Players and friends are matched by
 * user id, teams by the user's team id, and the result is the stored `Position`, so the lists must
 * have been numbered beforehand.
 */
#include "competition/leaderboards/Leaderboards.h"

#include "data/records/UserData.h"
#include "engine/di/Service.h"
#include "social/teams/TeamsData.h"

#include <stdexcept>

REGISTER_SERVICE(Leaderboards);

namespace {

int PositionIn(const std::vector<LeaderboardEntryData>& entries, const std::string& userId) {
    for (const LeaderboardEntryData& entry : entries)
        if (entry.UserData && entry.UserData->UserId() == userId)
            return entry.Position;
    return -1;
}

} // namespace

int Leaderboards::GetMyPosition(LeaderboardType type, bool global, const UserData* user) const {
    if (!user || user->UserId().empty())
        return -1;
    switch (type) {
    // The friends' list includes the player, so fewer than two entries means there is no friend to
    // be ranked against.
    case LeaderboardType::Friends: return FriendEntries.size() < 2 ? -1 : PositionIn(FriendEntries, user->UserId());
    case LeaderboardType::Teams:
        for (const auto& team : global ? TeamsEntries.GlobalEntries : TeamsEntries.LocalEntries)
            if (team && team->TeamId == user->TeamId)
                return team->Position;
        return -1;
    case LeaderboardType::Players:
        return PositionIn(global ? PlayersEntries.GlobalEntries : PlayersEntries.LocalEntries, user->UserId());
    }
    // Reached only by a value outside the enum, as each case above returns.
    throw std::out_of_range("type");
}
