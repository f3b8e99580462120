#pragma once

#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Json;
class JsonMapper;
struct UserDisplayInfoData;

/// `RequestSent` is a request from the local player, `RequestReceived` one to them.
NAMED_ENUM(UserRelationshipStatus, Stranger = 0, Friend, RequestSent, RequestReceived, Me);
NAMED_ENUM(UserInviteType, NotInvitedByMe = 0, SimpleInvite, BigInvite, Bot, EventInvite);

/// A player as screens show them: a friend, a team member, an opponent, the sender of a gift.
class UserData {
public:
    /// The name of a player who has not chosen one.
    static constexpr std::string_view DefaultName = "Player";
    /// Stands for no user.
    static const UserData Empty;

    UserData() = default;
    /// The id is upper-cased and trimmed.
    explicit UserData(std::string_view userId, std::string name = {}, std::string fbId = {}, int64_t vipExperience = 0,
                      int64_t playerExperience = 0);
    explicit UserData(const UserDisplayInfoData& info);
    UserData(const UserData&) = default;
    UserData& operator=(const UserData&) = default;
    virtual ~UserData() = default;

    const std::string& UserId() const { return _userId; }
    /// Trims, but keeps the letter case.
    void SetUserId(std::string_view userId);
    std::string ShortUserId() const;

    /// The name as it was received. Screens show `GetName`.
    virtual std::string Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    std::string GetName() const;
    /// What a player without a name of their own is called.
    std::string LocalizedName() const;

    bool LoggedIn() const { return !FbId.empty(); }

    /// Fields that a derived kind adds take no part.
    bool operator==(const UserData& other) const;

    /// The whole user JSON.
    void Map(JsonMapper& m);
    /// Reads the whole user JSON, but writes it without relationship, tickets and invitation.
    void MapCommon(JsonMapper& m);
    /// Reads the profile of another player, with their statistics.
    static UserData DeserializeExtended(const Json& json);

    /// The form of a bare user id, {"UserId": id}: the body that asks for another player's profile.
    struct UserIdSerializer {
        static Json Serialize(std::string_view userId);
        static std::string Deserialize(const Json& json);
    };

    std::string FbId;
    UserRelationshipStatus Relationship = UserRelationshipStatus::Stranger;
    int Tickets = 0;
    int64_t VipExperience = 0;
    int64_t PlayerExperience = 0;
    UserInviteType InviteType = UserInviteType::NotInvitedByMe;
    int64_t TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;
    int AvatarBadgeId = 0;
    int PictureId = 0;
    int64_t CoinsEarned = 0;
    int64_t TotalRaids = 0;
    int64_t TotalAttacks = 0;
    int64_t VillageLevel = 0;
    int ChaptersCompleted = 0;
    int64_t BestTeamTournamentResult = 0;
    DateTime LastSeen;
    int64_t BingoCollections = 0;

protected:
    static std::string LocalizedDefaultName();

private:
    void MapStanding(JsonMapper& m);

    std::string _userId;
    std::string _name;
};

/// Opens the profile window for a player who need not be a friend.
struct UserDataOfAStranger {
    std::shared_ptr<::UserData> UserData;
};

namespace Comparer {

/// Orders by relationship and then by tickets, both ascending, with null last.
struct UserComparer {
    bool operator()(const std::shared_ptr<UserData>& x, const std::shared_ptr<UserData>& y) const;
};

} // namespace Comparer

template <>
struct std::hash<UserData> {
    size_t operator()(const UserData& user) const { return std::hash<std::string>()(user.UserId()); }
};
