/*
 * Maps the realtime tournament types to and from JSON. A type's `Map` carries just the fields it
 * lists, so a field left out, such as `BonusPointsDisplay`, is lost on saving. Two types have a
 * hand-written `Map`, because they set further values after a read.
 */
#include "competition/realtime/RealtimeTournamentData.h"

#include "data/records/UserDisplayInfoData.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonMapper.h"

JSON_FIELDS(TournamentRewardItems, Type, Amount)
JSON_FIELDS(TournamentRewardTier, Tier, RequiredPosition, Items)
JSON_FIELDS(RealtimeTournamentRewardConfig, Rewards)
JSON_FIELDS(RealtimeTournamentBonusRewardConfig, BonusRewards)

void RealtimeTournamentInfo::Map(JsonMapper& m) {
    MAP_FIELDS(m, Identifier, StartedAt, ValidUntil, UnlockPoints, Theme, RewardListConfig, BonusRewardListConfig);
    // Done on reading alone, so that writing leaves the object as it is.
    if (m.IsReading() && UnlockPoints == 0)
        UnlockPoints = 10;
}

JSON_FIELDS(RealtimeRewardConfig, Identifier, Rewards, BonusRewards)
JSON_FIELDS(RealtimeTournamentConfigs, Data)

void RealtimeTournamentData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Identifier, StartedAt, ValidUntil, ParticipantCount, Theme, Rank, Points, BonusPoints, Unlocked,
               Finalized, Claimed, AfterClaimBadgeTime, LockSeen, LeaderboardSeen, BonusBarSeen, CurrentBonusBarTier,
               BonusRewardCollected, UnlockPoints, LastKnownTier);
    // Neither field is in the list above. After a load the bar thus starts at the saved points,
    // and the end check may handle the tournament again.
    if (m.IsReading()) {
        BonusPointsDisplay = BonusPoints;
        JustFinished = false;
    }
}

JSON_FIELDS(TierInfo, MinPoints, PlayerCount)
JSON_FIELDS(UserPointsInfo, UserId, Points)
JSON_FIELDS(RealtimeUsers, Identifier, Tiers, TopUsers, TierUsers)

RealtimeTournamentUsers::RealtimeTournamentUsers() = default;
// Defaulted here because the header only forward-declares `UserDisplayInfoData`, and destroying or
// copying a vector needs its full type.
RealtimeTournamentUsers::~RealtimeTournamentUsers() = default;
RealtimeTournamentUsers::RealtimeTournamentUsers(const RealtimeTournamentUsers&) = default;
// With these declared there is no implicit move, so moving this type copies both vectors.
RealtimeTournamentUsers& RealtimeTournamentUsers::operator=(const RealtimeTournamentUsers&) = default;
JSON_FIELDS(RealtimeTournamentUsers, Data, UserDatas)

JSON_FIELDS(RealtimeTournamentTierData, TierType, Title, Subtitle)

JSON_FIELDS(TournamentOpponentRequest, TournamentId, TopCount, NeighbourCount, Points)
JSON_FIELDS(TournamentOpponentResult, TournamentId, ParticipantCount, CallerRank, Tiers, Top, Neighbours)
JSON_FIELDS(TournamentOpponentResponse, Success, Message, Result)
JSON_FIELDS(TournamentPointRequest, TournamentId, Points)
JSON_FIELDS(TournamentStatisticsResult, TournamentId, ParticipantCount, CallerRank)
JSON_FIELDS(TournamentStatisticsResponse, Success, Message, Result)
