/*
 * Merges the player's current relationships into the saved connections. RefreshRewards first
 * cleans the saved list, then walks the relationships and reports, blacklists, skips or adds each
 * one. The saved list and the blacklist are changed in place through references, while a set of
 * known ids keeps a friend from being added twice.
 */
#include "social/friends/social/FriendDataUpdater.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/kinds/TlEventType.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/FriendRecords.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/social/SocialService.h"

#include <set>

REGISTER_SERVICE(FriendDataUpdater);

namespace {

/// The number after a user id's two letters, which tells who came first; none for an id of another form.
std::optional<int64_t> PlayerNumber(const std::string& userId) {
    // Needs at least one character after the two letters: AB123 gives 123, AB gives none.
    return userId.size() < 3 ? std::nullopt : ParseLong(std::string_view(userId).substr(2));
}

} // namespace

void FriendDataUpdater::RemoveDuplicates(std::vector<std::shared_ptr<FriendConnection>>& connections) {
    std::set<std::string, std::less<>> seen;
    // Walks from the back, so the ids A, B, A become B, A. After an erase the iterator stands on
    // the following entry, and the decrement above steps back past the gap. Null entries go too,
    // which lets RefreshRewards use the rest unchecked.
    for (auto entry = connections.end(); entry != connections.begin();) {
        --entry;
        if (!*entry || !seen.insert((*entry)->UserId()).second)
            entry = connections.erase(entry);
    }
}

void FriendDataUpdater::RefreshRewards() {
    const auto socialEvent = _library->Get<SocialEventData>();
    const bool eventStarted = socialEvent && socialEvent->EventStartTime != DateTime();
    // Counted before the loop adds anything, because it is reported as the progress before this
    // refresh.
    const int countBefore = eventStarted ? _social->GetSocialEventNewFriendCount(socialEvent->EventStartTime) : 0;
    int eventCount = 0;

    const auto record = _library->Get<FriendConnections>();
    auto& ledger = FriendConnectionsExtensions::GetSafe(record);
    const auto blacklistRecord = _library->Get<FriendRewardBlacklistData>();
    UserList scratch;
    // Without a saved blacklist the entries go into scratch, which lasts for this call only.
    UserList& blacklist = blacklistRecord ? blacklistRecord->Blacklist : scratch;
    RemoveDuplicates(ledger);
    std::set<std::string, std::less<>> known;
    for (const auto& connection : ledger)
        known.insert(connection->UserId());
    const auto listed = [&blacklist](const std::string& id) {
        return std::ranges::any_of(blacklist, [&](const auto& user) { return user && user->UserId() == id; });
    };

    const auto me = _library->Get<MeUserData>();
    // Without an own number this is 0, and then no friend with a number from 0 up counts as
    // earlier.
    const int64_t ownNumber = (me ? PlayerNumber(me->UserId()) : std::nullopt).value_or(0);
    for (const auto& user : _social->AllRelationships()) {
        if (user->Relationship != UserRelationshipStatus::Friend) {
            _events->Enqueue("FRIENDS_LIST", Json::Object({{"Relationship", ToString(user->Relationship)}}));
            continue;
        }
        const auto number = PlayerNumber(user->UserId());
        // With 500 as the own number, friend 300 is blacklisted and gets no connection, while 700
        // goes on. Bots are exempt.
        if (number && *number < ownNumber && user->InviteType != UserInviteType::Bot) {
            if (!listed(user->UserId()))
                blacklist.push_back(user);
            continue;
        }
        if (known.contains(user->UserId()))
            continue;
        // Counted again for each friend, as the ledger grows in this loop. With one special entry
        // saved, the next friend who is no bot becomes special and consumed, and the one after
        // does not.
        const auto special = std::ranges::count_if(ledger, [](const auto& entry) { return entry->Special; });
        const bool flag = special < 2 && user->InviteType != UserInviteType::Bot;
        auto connection = std::make_shared<FriendConnection>(user->UserId(), user->GetName(), user->FbId);
        connection->InviteType = user->InviteType;
        connection->Relationship = user->Relationship;
        connection->Tickets = user->Tickets;
        connection->Consumed = flag;
        connection->Special = flag;
        connection->AddedAt = ServerTime::Now();
        // Stops a user who passed the number test but was blacklisted earlier, for instance when
        // the own record is missing this time.
        if (listed(user->UserId()))
            continue;
        if (user->InviteType == UserInviteType::EventInvite)
            ++eventCount;
        FriendConnectionsExtensions::AddWithoutDuplicating(ledger, connection);
        known.insert(connection->UserId());
    }

    // With 2 event friends before, a goal of 5 and 1 new friend, this reports 2/5 and an add of 1.
    if (eventCount > 0)
        _events->Enqueue("special-event-progressed",
                         Json::Object({{"type", static_cast<int>(TlEventType::SocialEvent)},
                                       {"progressBeforeAdd",
                                        Format("{}/{}", countBefore, socialEvent ? socialEvent->FriendCount : 0)},
                                       {"add", eventCount},
                                       {"stage", 1}}));
    _signal->Fire<FriendListUpdatedSignal>();
}
