#pragma once

#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"
#include "social/friends/UserData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Json;
class JsonMapper;

NAMED_ENUM(TeamJoinType, None = 0, Closed, Open);
NAMED_ENUM(TeamMemberRole, None = 0, WantsToJoin, Member, Admin, Owner, Banned);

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
    // TODO(teams): ChatMessages, the list of ChatMessageEntry that the history fills
    std::shared_ptr<std::vector<ChipContributors>> Contributors = std::make_shared<std::vector<ChipContributors>>();

private:
    std::string _description;
};

namespace TeamsDataReaders {

/// Members as a team's "Members" array holds them; each one's user record takes the team's id, name and badge.
std::vector<TeamMemberData> ReadMembers(const Json& members, const TeamsData* team);
Json WriteMembers(const std::vector<TeamMemberData>& members);
/// The contributors of the first team event that is still valid by the game's clock; none when "TeamEvents" is no
/// array.
std::vector<ChipContributors> ReadContributors(const Json& teamEvents);

} // namespace TeamsDataReaders
