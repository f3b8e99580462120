/*
 * Answers questions about friends from two sources, the provider's relationships and the saved
 * connections, and passes changes on to the provider according to the user's current relationship.
 * The relationship lists build on AllRelationships, so a bot held back there is missing from them
 * too, while HasBot and GetBot read the provider directly. The bot offers depend on total spins
 * and a list of settings. ShouldShowBotInvite has to be asked before UpdateBotInviteSettingStatus,
 * since a setting marked as shown yields no offer.
 */
#include "social/friends/social/SocialService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/social/FriendDataUpdater.h"

REGISTER_SERVICE(SocialService);
REGISTER_SERVICE(BotInviteSettings);

namespace {

constexpr size_t MaxDebugFriends = 12;

} // namespace

UserList SocialService::AllRelationships() {
    // Both are set by AddRandomDebugFriend. The made-up list replaces the provider's and skips the
    // bot filter.
    if (_overrideFriends && _fakeDebugFriends)
        return *_fakeDebugFriends;
    UserList relationships;
    for (const auto& user : _provider->AllFriends()) {
        if (CheckIfBotCanBeAdded(*user))
            relationships.push_back(user);
    }
    return relationships;
}

UserList SocialService::OfRelationship(UserRelationshipStatus relationship) {
    UserList users;
    for (const auto& user : AllRelationships()) {
        if (user->Relationship == relationship)
            users.push_back(user);
    }
    return users;
}

UserList SocialService::Friends() {
    return OfRelationship(UserRelationshipStatus::Friend);
}

UserList SocialService::ReceivedRequests() {
    return OfRelationship(UserRelationshipStatus::RequestReceived);
}

UserList SocialService::ReceivedSemiFilteredRequests() {
    UserList users;
    for (const auto& user : ReceivedRequests()) {
        if (CheckIfBotCanBeAdded(*user))
            users.push_back(user);
    }
    return users;
}

std::vector<std::shared_ptr<FriendConnection>> SocialService::UnclaimedFriends() {
    std::vector<std::shared_ptr<FriendConnection>> unclaimed;
    for (const auto& connection : FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>())) {
        // The special connections that FriendDataUpdater creates are consumed from the start, so
        // they do not turn up here.
        if (!connection->Consumed)
            unclaimed.push_back(connection);
    }
    return unclaimed;
}

UserList SocialService::NewFriends() {
    const auto unclaimed = UnclaimedFriends();
    UserList users;
    for (const auto& user : AllRelationships()) {
        // The walk goes over the relationships, so an unclaimed connection whose user has left the
        // friend list drops out, and the result keeps the list's order.
        if (std::ranges::any_of(unclaimed, [&](const auto& entry) { return entry->UserId() == user->UserId(); }))
            users.push_back(user);
    }
    return users;
}

UserList SocialService::RequestsAndNewFriends() {
    const auto unclaimed = UnclaimedFriends();
    UserList users;
    for (const auto& user : AllRelationships()) {
        // A single test for both reasons, so a user who meets both is listed once.
        if (user->Relationship == UserRelationshipStatus::RequestReceived ||
            std::ranges::any_of(unclaimed, [&](const auto& entry) { return *entry == *user; }))
            users.push_back(user);
    }
    return users;
}

std::shared_ptr<UserData> SocialService::GetUserData(std::string_view id, std::string_view fbId) const {
    return id.empty() ? nullptr : _provider->GetUserData(id, fbId);
}

bool SocialService::IsAFriendOfMine(std::string_view userId) const {
    const auto user = GetUserData(userId, "");
    return user && user->Relationship == UserRelationshipStatus::Friend;
}

void SocialService::AddFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    if (!user)
        return;
    if (user->Relationship == UserRelationshipStatus::RequestReceived)
        _provider->ConfirmInvite(user, onUpdated);
    else if (user->Relationship == UserRelationshipStatus::Stranger)
        _provider->InviteFriend(user, onUpdated);
}

void SocialService::RemoveFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    if (!user)
        return;
    switch (user->Relationship) {
    case UserRelationshipStatus::Friend: return _provider->RemoveFriend(user, onUpdated);
    case UserRelationshipStatus::RequestSent: return _provider->CancelInvite(user, onUpdated);
    case UserRelationshipStatus::RequestReceived: return _provider->RejectInvite(user, onUpdated);
    // For a stranger nothing is sent and onUpdated is not called, so a caller must not wait for
    // it.
    default: return;
    }
}

void SocialService::ConfirmInvites(const UserList& users, IUserDatasUpdated* onUpdated) {
    _provider->ConfirmInvites(users, onUpdated);
}

int SocialService::GetSocialEventNewFriendCount(DateTime eventStart) const {
    return static_cast<int>(std::ranges::count_if(
        FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()), [&](const auto& connection) {
            // Strictly later: a friendship made at the exact start of the event does not count.
            return connection->AddedAt > eventStart && connection->InviteType == UserInviteType::EventInvite;
        }));
}

bool SocialService::HasBot() {
    return std::ranges::any_of(_provider->AllFriends(), [](const auto& user) {
        // Counts a bot whose request is still open, even one that AllRelationships holds back.
        return user->InviteType == UserInviteType::Bot && user->Relationship == UserRelationshipStatus::RequestReceived;
    });
}

std::shared_ptr<UserData> SocialService::GetBot() {
    for (const auto& user : _provider->AllFriends()) {
        // Any relationship will do here, so this can find a bot while HasBot is false.
        if (user->InviteType == UserInviteType::Bot)
            return user;
    }
    return nullptr;
}

bool SocialService::HasBotAsFriend() const {
    return std::ranges::any_of(
        FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()), [](const auto& connection) {
            // A consumed reward is enough, so the bot still counts as befriended if its saved
            // relationship is no longer Friend.
            return connection->InviteType == UserInviteType::Bot &&
                   (connection->Consumed || connection->Relationship == UserRelationshipStatus::Friend);
        });
}

int SocialService::TotalSpins() const {
    const auto stats = _library->Get<GameStats>();
    return stats ? stats->TotalSpins : 0;
}

bool SocialService::CheckIfBotCanBeAdded(const UserData& user) const {
    // The filter concerns bots alone, and ends once one has been befriended.
    if (user.InviteType != UserInviteType::Bot || HasBotAsFriend())
        return true;
    const auto& settings = _botInviteSettings->InviteSettings;
    if (settings.empty())
        return false;
    // With a first SpinIndex of 50, a bot passes from 50 spins on; at 49 it passes only if
    // ForceShowBot agrees. With no settings at all it is held back above.
    return TotalSpins() < settings.front().SpinIndex ? ForceShowBot(0) : true;
}

bool SocialService::ForceShowBot(int settingsIndex) const {
    const auto bot = _library->Get<BotData>();
    const auto& settings = _botInviteSettings->InviteSettings;
    // The saved entry belongs to one setting, so other indexes are not forced. The range check has
    // to stay ahead of the subscript below.
    if (HasBotAsFriend() || !bot || bot->Entry.SettingsIndex != settingsIndex || settingsIndex < 0 ||
        settingsIndex >= static_cast<int>(settings.size()))
        return false;
    // Compares the spins stored in the bot's entry, not the current total. With a SpinIndex of 50,
    // a stored 20 and a timestamp of 1000, the bot is forced from second 1000 on.
    return bot->Entry.TotalSpins < settings[settingsIndex].SpinIndex &&
           ServerTime::Now().ToUnixTimestamp() >= bot->Entry.ForceShowTimestamp;
}

bool SocialService::ShouldShowBotInvite() {
    if (HasBotAsFriend())
        return false;
    const UserList received = ReceivedRequests();
    const int spins = TotalSpins();
    const auto bot = _library->Get<BotData>();
    const auto& settings = _botInviteSettings->InviteSettings;
    for (int index = 0; index < static_cast<int>(settings.size()); ++index) {
        if (bot && std::ranges::count(bot->ShownIndexes, index) > 0)
            return false;
        const bool forced = ForceShowBot(index);
        if (settings[index].HasSeen)
            continue;
        // Equality, not a threshold: a SpinIndex of 50 is due at 50 spins but not at 51, unless
        // forced. The first due setting decides, so without a visible bot request the answer is
        // false and later settings are not tried.
        if (spins == settings[index].SpinIndex || forced)
            return std::ranges::any_of(received,
                                       [](const auto& user) { return user->InviteType == UserInviteType::Bot; });
    }
    return false;
}

void SocialService::UpdateBotInviteSettingStatus() {
    const auto bot = _library->Get<BotData>();
    auto& settings = _botInviteSettings->InviteSettings;
    const int spins = TotalSpins();
    for (int index = 0; index < static_cast<int>(settings.size()); ++index) {
        // The same test of what is due as in ShouldShowBotInvite; the two have to change together,
        // or an offer could be shown without being marked.
        if (!ForceShowBot(index) && spins != settings[index].SpinIndex)
            continue;
        // Keeps an index from being stored twice. Without a bot record, HasSeen alone remembers
        // the showing.
        if (bot && std::ranges::count(bot->ShownIndexes, index) == 0)
            bot->ShownIndexes.push_back(index);
        settings[index].HasSeen = true;
    }
}

void SocialService::AddRandomDebugFriend() {
    if (!_fakeDebugFriends) {
        _fakeDebugFriends.emplace();
        _fakeDebugFriends->reserve(MaxDebugFriends);
    }
    // Holds at 12 friends: the twelfth is added when the size is 11, and the next call stops here.
    if (_fakeDebugFriends->size() > MaxDebugFriends - 1) {
        Log::Error("Max debug friends added, will not add any more");
        return;
    }
    _overrideFriends = true;
    std::string id;
    // Draws again until the id is free. The loop can end because at most 11 ids are taken here,
    // while the range covers at least 0 to 12.
    do
        id = Format("{}", _random->Range(0, static_cast<int>(MaxDebugFriends) + 1));
    while (std::ranges::any_of(*_fakeDebugFriends, [&](const auto& user) { return user->UserId() == id; }));
    auto user = std::make_shared<UserData>(id, id);
    user->Relationship = UserRelationshipStatus::Friend;
    // Makes RefreshRewards count the friend as event progress. Ids this short give no player
    // number, so they are not blacklisted as earlier players.
    user->InviteType = UserInviteType::EventInvite;
    _fakeDebugFriends->push_back(std::move(user));
    // Has to come after the friend is in the list, because the refresh reads it back through
    // AllRelationships.
    _friendDataUpdater->RefreshRewards();
}
