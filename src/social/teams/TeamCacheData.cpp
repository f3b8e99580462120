/*
 * Maps the saved team record to and from JSON, with the same Map methods serving both directions,
 * and registers the record as a profile part. The record's own plea and the helped ones go through
 * the smaller Map methods.
 */
#include "social/teams/TeamCacheData.h"

#include "core/time/ServerTime.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonMapper.h"

void TeamCacheData::PleadData::Map(JsonMapper& m) {
    m("Id", Id);
    m("Progress", Progress);
    m("Donors", Donors);
}

void TeamCacheData::HelpedPleadData::Map(JsonMapper& m) {
    m("Id", Id);
}

void TeamCacheData::Map(JsonMapper& m) {
    m("NextEnergyRequestTime", NextEnergyRequestTime);
    m("JoinTeamRewardRedeemed", JoinTeamRewardRedeemed);
    m("DailySpinDonations", RemainingDonations);
    m("LastSpinDonationRefresh", LastSpinDonationRefresh);
    // The next step dereferences the pointer, so a record without a team gets an empty one.
    if (!MyTeamData)
        MyTeamData = std::make_shared<TeamsData>();
    m("MyTeamData", *MyTeamData);
    m("PleadData", CurrentPlead);
    m("HelpedPleas", HelpedPleas);
    m("LastSeenChatMessageId", LastSeenChatMessageId);
    m("Tournaments", Tournaments);
    // A stored 0 is read as now, while 86400 gives 2 January 1970.
    if (m.IsReading()) {
        const int64_t joined = m.Source()["JoinDate"].TryLong();
        JoinDate = joined < 1 ? ServerTime::Now() : DateTime::FromUnixTimestamp(joined);
    } else {
        m("JoinDate", JoinDate);
    }
    m("LastFreeTeamGift", LastFreeTeamGift);
    m("PopUpShowed", PopUpShowed);
    m("InviteDates", InviteDates);
}

REGISTER_PROFILE_PART(130, ProfileParts::Record<TeamCacheData>("TeamCacheData"));
