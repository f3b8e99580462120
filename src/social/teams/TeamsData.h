#pragma once

#include "data/records/UserData.h"
#include "engine/base/Enum.h"
#include "engine/json/Json.h"
#include "engine/system/DateTime.h"
#include "net/hub/HubEnums.h"
#include "social/teams/tournament/TeamTournamentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class JsonMapper;

/// Which log of the team's history a chat entry came from.
NAMED_ENUM(ChatMessageType, Message = 1, Plead, StatusChanged);
/// How a browsed list of teams is sorted.
NAMED_ENUM(TeamsFilterType, Region = 0, Activity, Auto);

/// One member of a team, join requesters included.
struct TeamMemberData {
    std::shared_ptr<::UserData> UserData = std::make_shared<::UserData>();
    int Donations = 0;
    int Tickets = 0;
    DateTime LastSeen;
    /// From the server, or from the hub's pushes. Never written.
    bool Online = false;
    /// Until this Unix second a member who has just gone offline still counts as online; 0 when unset.
    int64_t GoingOffline = 0;
    TeamMemberRole Role = TeamMemberRole::None;

    bool IsOnline() const;
};

/// One who gave to a plea, and how much.
struct PleadDonor {
    int64_t Amount = 0;
    std::string UserId;

    bool operator==(const PleadDonor&) const = default;
    void Map(JsonMapper& m);
};

/// An entry of the team's chat: a line, a plea for lives, or a member's change of standing.
struct ChatMessageEntry {
    int64_t Id = 0;
    /// Unix seconds.
    int64_t Time = 0;
    /// The author; of a plea, the one who asked.
    std::string UserId;
    std::string FbId;
    std::string Name;
    std::string Message;
    /// Of a plea: given so far, and asked for.
    int64_t Progress = 0;
    int64_t Target = 0;
    std::vector<PleadDonor> Donors;
    /// Set from the log that the entry came from; never read.
    ChatMessageType Type{};
    StatusChange Event = StatusChange::Unknown;

    void Map(JsonMapper& m);
};

/// How many points a member has scored in the running team event.
struct ChipContributors {
    std::string UserId;
    int64_t ChipsCalled = 0;

    bool operator==(const ChipContributors&) const = default;
};

/// One team. Its lists are shared with whoever holds the record.
class TeamsData {
public:
    /// The welcome text when the team has none.
    std::string Description() const;
    void SetDescription(std::string description) { _description = std::move(description); }
    /// The same scalars, and the same three lists.
    TeamsData Copy() const;

    /// The plain form: the profile's team block, the items of a team list and the saved team. Chat messages are
    /// never written, nor the online count and the contributors.
    void Map(JsonMapper& m);

    int64_t TeamId = 0;
    std::string Name;
    int BadgeId = 0;
    int Position = 0;
    int NumTickets = 0;
    int NumDonations = 0;
    int NumTicketsRequiredToJoin = 0;
    std::string Region;
    int OnlineMembers = 0;
    int TotalMembers = 0;
    TeamJoinType Type = TeamJoinType::None;
    std::shared_ptr<std::vector<TeamMemberData>> Members = std::make_shared<std::vector<TeamMemberData>>();
    /// The loaded history, which the history answer fills; never saved.
    std::shared_ptr<std::vector<ChatMessageEntry>> ChatMessages = std::make_shared<std::vector<ChatMessageEntry>>();
    std::shared_ptr<std::vector<ChipContributors>> Contributors = std::make_shared<std::vector<ChipContributors>>();

private:
    std::string _description;
};

/// The answer of the team history: the three logs joined, and the team's standing in its events.
struct TeamHistoryData {
    std::vector<ChatMessageEntry> ChatMessages;
    /// The first running team tournament's teams.
    std::vector<TeamTournamentOpponentData> Opponents;
    int64_t CurrentPoints = 0;
    /// The answer's "TeamEvents", unread.
    Json TeamEventsJson;

    /// The logs directly in the object, as the profile's team block holds them.
    static TeamHistoryData ReadPlain(const Json& json);
    /// The whole answer, under "Result".
    static TeamHistoryData ReadServer(const Json& json);
};

// The bodies of the team requests.

struct TeamIDData {
    int64_t TeamId = 0;
    void Map(JsonMapper& m);
};

struct BrowsePrameters {
    TeamsFilterType SortBy = TeamsFilterType::Region;
    void Map(JsonMapper& m);
};

struct SearchParameters {
    std::string Keyword;
    void Map(JsonMapper& m);
};

/// A pair of numbers, as the team cache keeps the dates of invitations.
struct Long2 {
    int64_t X = 0;
    int64_t Y = 0;

    bool operator==(const Long2&) const = default;
    void Map(JsonMapper& m);
};

namespace TeamsDataReaders {

/// One team's answer: the team of "Result"."Team", with the members and contributors of "Result" itself. Without a
/// "Result", a team whose id is 0.
TeamsData ReadServerTeam(const Json& answer);
/// A list answer, whose "Result" must be an array; otherwise none.
std::vector<TeamsData> ReadTeamList(const Json& answer);

/// Members as a team's "Members" array holds them; each one's user record takes the team's id, name and badge.
std::vector<TeamMemberData> ReadMembers(const Json& members, const TeamsData* team);
Json WriteMembers(const std::vector<TeamMemberData>& members);
/// The contributors of the first team event that is still valid by the game's clock; none when "TeamEvents" is no
/// array.
std::vector<ChipContributors> ReadContributors(const Json& teamEvents);

} // namespace TeamsDataReaders
