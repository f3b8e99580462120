/*
 * Builds, compares, names and maps the users that screens show. JSON passes through `MapCommon` in
 * both directions, and the relationship, tickets and invitation are handled apart because one
 * written form leaves them out. Ids from the constructors and from JSON are normalised, which
 * matters because equality and hashing use the id as it is stored.
 */
#include "data/records/UserData.h"

#include "data/records/TextLookup.h"
#include "data/records/UserDisplayInfoData.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

#include <tuple>
#include <utility>

namespace {

// Only the letters a to z change: " ab12 " becomes "AB12".
std::string NormalUserId(std::string_view userId) {
    std::string id(Trim(userId));
    for (char& c : id)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return id;
}

// The tuple holds references into `user`, so it must not outlive it. The name is compared
// separately, because `Name()` returns a temporary that `std::tie` cannot bind.
auto ComparedFieldsOf(const UserData& user) {
    return std::tie(user.UserId(), user.FbId, user.Tickets, user.VipExperience, user.PlayerExperience, user.InviteType,
                    user.TeamId, user.TeamName, user.TeamBadgeId, user.AvatarBadgeId, user.CoinsEarned, user.TotalRaids,
                    user.TotalAttacks, user.VillageLevel, user.ChaptersCompleted, user.BestTeamTournamentResult,
                    user.LastSeen, user.BingoCollections, user.Relationship, user.PictureId);
}

} // namespace

const UserData UserData::Empty;

UserData::UserData(std::string_view userId, std::string name, std::string fbId, int64_t vipExperience,
                   int64_t playerExperience)
    : FbId(std::move(fbId)),
      VipExperience(vipExperience),
      PlayerExperience(playerExperience),
      _userId(NormalUserId(userId)),
      _name(std::move(name)) {}

// The info's `Experience` becomes `VipExperience`; its team and avatar are not taken over.
UserData::UserData(const UserDisplayInfoData& info) : UserData(info.UserId, info.Name, info.FbId, info.Experience) {}

void UserData::SetUserId(std::string_view userId) {
    _userId = std::string(Trim(userId));
}

// Drops the first two characters: "AB123" gives "123", and an id of two characters or fewer gives
// an empty text.
std::string UserData::ShortUserId() const {
    return _userId.size() < 2 ? "" : _userId.substr(2);
}

std::string UserData::GetName() const {
    const std::string name = Name();
    // "Player" counts as no name only while `FbId` is empty; a logged-in user of that name keeps
    // it.
    return IsBlank(name) || (name == DefaultName && !LoggedIn()) ? LocalizedName() : name;
}

std::string UserData::LocalizedName() const {
    return LocalizedDefaultName() + ShortUserId();
}

std::string UserData::LocalizedDefaultName() {
    return TextLookup::Text(DefaultName);
}

bool UserData::operator==(const UserData& other) const {
    return ComparedFieldsOf(*this) == ComparedFieldsOf(other) && Name() == other.Name();
}

void UserData::Map(JsonMapper& m) {
    MapCommon(m);
    // When reading, `MapCommon` has already mapped the standing, so it is added here for writing
    // only.
    if (!m.IsReading())
        MapStanding(m);
}

void UserData::MapCommon(JsonMapper& m) {
    // The name goes through a local copy, so that a derived class's `Name` and `SetName` are
    // respected in both directions.
    std::string name = Name();
    m("UserId", _userId);
    m("FbId", FbId);
    m("Experience", VipExperience);
    m("PlayerExperience", PlayerExperience);
    m("Name", name);
    m("TeamId", TeamId);
    m("TeamName", TeamName);
    m("TeamBadgeId", TeamBadgeId);
    m("AvatarId", AvatarBadgeId);
    m("BingoCollections", BingoCollections);
    m("PictureId", PictureId);
    if (m.IsReading()) {
        _userId = NormalUserId(_userId);
        FbId = std::string(Trim(FbId));
        SetName(std::move(name));
        MapStanding(m);
    }
}

void UserData::MapStanding(JsonMapper& m) {
    m("Relationship", Relationship);
    m("Tickets", Tickets);
    m("Invited", InviteType);
}

UserData UserData::DeserializeExtended(const Json& json) {
    // The constructor normalises the user id but takes the Facebook id as it is, hence the trim
    // here. Team, relationship and invitation are not read and keep their defaults.
    UserData user(json["UserId"].TryString(), json["Name"].TryString(), std::string(Trim(json["FbId"].TryString())),
                  json["Experience"].TryLong(), json["PlayerExperience"].TryLong());
    auto m = JsonMapper::Reading(json);
    m("AvatarId", user.AvatarBadgeId);
    m("BingoCollections", user.BingoCollections);
    m("PictureId", user.PictureId);
    m("Tickets", user.Tickets);
    m("CoinsEarned", user.CoinsEarned);
    m("TotalRaids", user.TotalRaids);
    m("TotalAttacks", user.TotalAttacks);
    m("ChaptersCompleted", user.ChaptersCompleted);
    m("VillageLevel", user.VillageLevel);
    m("BestTeamTournamentResult", user.BestTeamTournamentResult);
    m("LastSeen", user.LastSeen);
    return user;
}

Json UserData::UserIdSerializer::Serialize(std::string_view userId) {
    return Json::Object({{"UserId", std::string(userId)}});
}

std::string UserData::UserIdSerializer::Deserialize(const Json& json) {
    return json["UserId"].TryString();
}

bool Comparer::UserComparer::operator()(const std::shared_ptr<UserData>& x, const std::shared_ptr<UserData>& y) const {
    // Two nulls compare as equal, as the strict ordering that sorting relies on requires.
    if (!x || !y)
        return x && !y;
    return std::tie(x->Relationship, x->Tickets) < std::tie(y->Relationship, y->Tickets);
}
