#pragma once

#include "core/collections/OrderedMap.h"

#include <cstdint>
#include <map>
#include <string>

/// The points that the hub's pushes told of the team events of one team, by event and member. A reload that the
/// server answered before a push arrived brings older points, and points in a team event never go down: what was
/// heard is put back over the older figures.
class HeardTeamPoints {
public:
    /// Notes a push for the team `teamId`; what was heard for another team is forgotten.
    void Hear(int64_t teamId, int64_t eventId, const std::string& userId, int64_t userPoints, int64_t teamPoints);
    /// Raises a reloaded event's figures to what was heard of it; true when any was raised. Nothing is kept, and all
    /// is forgotten, once the player's team (0 for none) is no longer the one heard.
    bool Keep(int64_t teamId, int64_t eventId, std::map<std::string, int>& contributors, int64_t& teamPoints);
    bool Keep(int64_t teamId, int64_t eventId, OrderedMap<std::string, int>& contributors, int64_t& teamPoints);
    bool Heard(int64_t eventId) const { return _events.contains(eventId); }
    void Clear() { _events.clear(); }

private:
    template <class Contributors>
    bool KeepIn(int64_t teamId, int64_t eventId, Contributors& contributors, int64_t& teamPoints);

    struct Event {
        std::map<std::string, int> Members;
        int64_t Team = 0;
    };
    std::map<int64_t, Event> _events;
    int64_t _team = 0;
};
