/*
 * Remembers the highest points pushed for one team's events and lifts reloaded figures up to them.
 * Hear fills the memory; both Keep overloads run KeepIn, which changes the caller's figures in
 * place and leaves the memory as it was unless the team differs.
 */
#include "social/teams/HeardTeamPoints.h"

#include <algorithm>

void HeardTeamPoints::Hear(int64_t teamId, int64_t eventId, const std::string& userId, int64_t userPoints,
                           int64_t teamPoints) {
    if (teamId != _team) {
        _events.clear();
        _team = teamId;
    }
    Event& event = _events[eventId];
    int& member = event.Members[userId];
    // Pushes may come out of order: 40 followed by 30 stays 40. A new member starts from 0.
    member = std::max(member, static_cast<int>(userPoints));
    event.Team = std::max(event.Team, teamPoints);
}

bool HeardTeamPoints::Keep(int64_t teamId, int64_t eventId, std::map<std::string, int>& contributors,
                           int64_t& teamPoints) {
    return KeepIn(teamId, eventId, contributors, teamPoints);
}

bool HeardTeamPoints::Keep(int64_t teamId, int64_t eventId, OrderedMap<std::string, int>& contributors,
                           int64_t& teamPoints) {
    return KeepIn(teamId, eventId, contributors, teamPoints);
}

template <class Contributors>
bool HeardTeamPoints::KeepIn(int64_t teamId, int64_t eventId, Contributors& contributors, int64_t& teamPoints) {
    if (teamId == 0 || teamId != _team) {
        _events.clear();
        return false;
    }
    const auto heard = _events.find(eventId);
    if (heard == _events.end())
        return false;
    bool raised = false;
    // A member missing from the reload is added at 0 by the lookup, then raised to the points
    // heard.
    for (const auto& [user, points] : heard->second.Members)
        if (int& listed = contributors[user]; listed < points) {
            listed = points;
            raised = true;
        }
    if (teamPoints < heard->second.Team) {
        teamPoints = heard->second.Team;
        raised = true;
    }
    return raised;
}
