#include "social/teams/TeamsData.h"

#include "engine/json/JsonMapper.h"
#include "net/ServerTime.h"
#include "ui/localization/Localization.h"

bool TeamMemberData::IsOnline() const {
    return Online || ServerTime::Now().ToUnixTimestamp() < GoingOffline;
}

std::string TeamsData::Description() const {
    return _description.empty() ? Localize("TeamIntroWelcome") : _description;
}

TeamsData TeamsData::Copy() const {
    TeamsData copy = *this;
    copy._description = Description();
    return copy;
}

void TeamsData::Map(JsonMapper& m) {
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
    if (!m.IsReading()) {
        m.Target().Set("Members", TeamsDataReaders::WriteMembers(*Members));
        return;
    }
    _description = std::move(description);
    m("OnlineMembers", OnlineMembers);
    *Members = TeamsDataReaders::ReadMembers(m.Source()["Members"], this);
    *Contributors = TeamsDataReaders::ReadContributors(m.Source()["TeamEvents"]);
}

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
