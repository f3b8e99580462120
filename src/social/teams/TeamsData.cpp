/*
 * Reads and writes teams, their members and their chat history as JSON. A team's Map handles its
 * plain fields in both directions and leaves the member and contributor lists to the readers,
 * which are also used directly for answers that carry those lists beside the team. The history
 * reader merges separate logs into one list of typed entries and then adds tournament and event
 * data. Times are compared with the server's clock.
 */
#include "social/teams/TeamsData.h"

#include "core/time/ServerTime.h"
#include "engine/json/JsonMapper.h"
#include "ui/localization/Localization.h"

// GoingOffline is a Unix second up to which a member still counts as online. With 1000, a member
// whose Online is false counts at 999 but not at 1000.
bool TeamMemberData::IsOnline() const {
    return Online || ServerTime::Now().ToUnixTimestamp() < GoingOffline;
}

std::string TeamsData::Description() const {
    return _description.empty() ? Localize("TeamIntroWelcome") : _description;
}

// The copy holds the text that is shown, so an empty description becomes the welcome line in the
// language of that moment.
TeamsData TeamsData::Copy() const {
    TeamsData copy = *this;
    copy._description = Description();
    return copy;
}

void TeamsData::Map(JsonMapper& m) {
    // Reading starts from the raw field, so the localized welcome line does not slip into it.
    // Writing uses the shown text instead.
    std::string description = m.IsReading() ? _description : Description();
    m("TeamId", TeamId);
    m("Name", Name);
    m("Description", description);
    m("Badge", BadgeId);
    m("Position", Position);
    m("TotalTickets", NumTickets);
    m("TotalMembers", TotalMembers);
    m("Donations", NumDonations);
    m("Tier", NumTicketsRequiredToJoin);
    m("Type", Type);
    m("Region", Region);
    // Writing ends here; the online count and the contributors below are only read.
    if (!m.IsReading()) {
        m.Target().Set("Members", TeamsDataReaders::WriteMembers(*Members));
        return;
    }
    _description = std::move(description);
    // The members are read after the id, name and badge above, because ReadMembers copies those
    // from this team into each user.
    m("OnlineMembers", OnlineMembers);
    *Members = TeamsDataReaders::ReadMembers(m.Source()["Members"], this);
    *Contributors = TeamsDataReaders::ReadContributors(m.Source()["TeamEvents"]);
}

// The team may be null, and then the users' team fields stay at their defaults.
std::vector<TeamMemberData> TeamsDataReaders::ReadMembers(const Json& members, const TeamsData* team) {
    std::vector<TeamMemberData> result;
    for (const Json& item : members.Items()) {
        TeamMemberData member;
        auto user = std::make_shared<UserData>(item["UserId"].TryString());
        auto m = JsonMapper::Reading(item);
        std::string name;
        m("FbId", user->FbId);
        m("Name", name);
        user->SetName(std::move(name));
        m("Experience", user->VipExperience);
        m("PlayerExperience", user->PlayerExperience);
        m("AvatarId", user->AvatarBadgeId);
        m("BingoCollections", user->BingoCollections);
        m("PictureId", user->PictureId);
        if (team) {
            user->TeamId = team->TeamId;
            user->TeamName = team->Name;
            user->TeamBadgeId = team->BadgeId;
        }
        // The move empties the local pointer, so user fields have to be filled above this point.
        member.UserData = std::move(user);
        m("Donated", member.Donations);
        m("Tickets", member.Tickets);
        m("LastSeen", member.LastSeen);
        m("Online", member.Online);
        m.Declared("Role", member.Role);
        result.push_back(std::move(member));
    }
    return result;
}

// Each member must have its user set, as it is dereferenced without a test. Online is not written,
// but LastSeen is.
Json TeamsDataReaders::WriteMembers(const std::vector<TeamMemberData>& members) {
    Json array = Json::Array();
    for (const TeamMemberData& member : members) {
        const UserData& user = *member.UserData;
        array.Add(Json::Object({{"UserId", user.UserId()},
                                {"FbId", user.FbId},
                                {"Name", user.Name()},
                                {"Tickets", member.Tickets},
                                {"Experience", user.VipExperience},
                                {"PlayerExperience", user.PlayerExperience},
                                {"Role", static_cast<int>(member.Role)},
                                {"Donated", member.Donations},
                                {"LastSeen", ToJson(member.LastSeen)},
                                {"AvatarId", user.AvatarBadgeId},
                                {"BingoCollections", user.BingoCollections},
                                {"PictureId", user.PictureId}}));
    }
    return array;
}

// Takes the contributors of the first event that has not ended. At second 1000, with ends at 900,
// 1200 and 1500, the list comes from the second event and the third is not looked at. An event
// that ends exactly now still counts.
std::vector<ChipContributors> TeamsDataReaders::ReadContributors(const Json& teamEvents) {
    std::vector<ChipContributors> contributors;
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    for (const Json& event : teamEvents.Items()) {
        // An event without an end has ended.
        if (event["ValidUntil"].TryLong(-1) < now)
            continue;
        for (const Json& item : event["Contributors"].Items())
            contributors.push_back({item["UserId"].TryString(), item["Points"].TryLong()});
        break;
    }
    return contributors;
}

void PleadDonor::Map(JsonMapper& m) {
    m("UserId", UserId);
    m("Amount", Amount);
}

// Type is not mapped here; ReadLog sets it from the log an entry came in.
void ChatMessageEntry::Map(JsonMapper& m) {
    m("Id", Id);
    m("Time", Time);
    m("UserId", UserId);
    m("FbId", FbId);
    m("Name", Name);
    m("Message", Message);
    m("Progress", Progress);
    m("Target", Target);
    m("Donors", Donors);
    m("Event", Event);
}

namespace {

std::vector<ChatMessageEntry> ReadLog(const Json& log, ChatMessageType type) {
    std::vector<ChatMessageEntry> entries;
    for (const Json& item : log.Items()) {
        // Items that are not objects are dropped rather than turned into blank entries.
        if (!item.IsObject())
            continue;
        ChatMessageEntry entry = FromJson<ChatMessageEntry>(item);
        entry.Type = type;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

// The logs are appended one after another and not sorted by time: two messages and one plea give
// the plea index 2, whatever its time. Code that needs them in time order must sort them.
TeamHistoryData TeamHistoryData::ReadPlain(const Json& json) {
    TeamHistoryData history;
    for (const auto& [key, type] :
         {std::pair{"ChatLog", ChatMessageType::Message}, std::pair{"PleadLog", ChatMessageType::Plead},
          std::pair{"StatusLog", ChatMessageType::StatusChanged}}) {
        std::vector<ChatMessageEntry> log = ReadLog(json[key], type);
        std::ranges::move(log, std::back_inserter(history.ChatMessages));
    }
    return history;
}

TeamHistoryData TeamHistoryData::ReadServer(const Json& json) {
    const Json& result = json["Result"];
    TeamHistoryData history = ReadPlain(result);
    // Only the first tournament is used; without one, the opponents and points keep their
    // defaults.
    if (const Json& tournaments = result["TeamTournaments"]; tournaments.IsArray() && tournaments.Size() > 0) {
        for (const Json& opponent : tournaments[0]["Opponents"].Items())
            history.Opponents.push_back(FromJson<TeamTournamentOpponentData>(opponent));
        history.CurrentPoints = tournaments[0]["CurrentPoints"].TryLong();
    }
    // Kept as raw JSON, and only when the key is there.
    if (result.Has("TeamEvents"))
        history.TeamEventsJson = result["TeamEvents"];
    return history;
}

void TeamIDData::Map(JsonMapper& m) {
    m("TeamId", TeamId);
}

void BrowsePrameters::Map(JsonMapper& m) {
    m("SortBy", SortBy);
}

void SearchParameters::Map(JsonMapper& m) {
    m("Keyword", Keyword);
}

void Long2::Map(JsonMapper& m) {
    m("X", X);
    m("Y", Y);
}

// An answer whose Result is not an object gives a default team.
TeamsData TeamsDataReaders::ReadServerTeam(const Json& answer) {
    const Json& result = answer["Result"];
    if (!result.IsObject())
        return {};
    // Must come first: mapping the team also fills its members and contributors from inside the
    // Team object, and the lists beside it then replace them.
    TeamsData team = FromJson<TeamsData>(result["Team"]);
    *team.Members = ReadMembers(result["Members"], &team);
    *team.Contributors = ReadContributors(result["TeamEvents"]);
    return team;
}

// The teams keep the order of the answer.
std::vector<TeamsData> TeamsDataReaders::ReadTeamList(const Json& answer) {
    std::vector<TeamsData> teams;
    for (const Json& item : answer["Result"].Items())
        teams.push_back(FromJson<TeamsData>(item));
    return teams;
}
