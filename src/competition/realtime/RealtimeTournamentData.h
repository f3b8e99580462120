#pragma once

#include "data/configs/TournamentConfigs.h"
#include "data/currency/CurrencyType.h"
#include "engine/base/Enum.h"
#include "shell/kinds/TournamentEnums.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;
struct UserDisplayInfoData;

/// The tiers of a realtime tournament, best first. The server's tier list is indexed by these numbers.
NAMED_ENUM(RealtimeTournamentTiers, Top10 = 0, GrandMaster, Master, Gold, Silver, Bronze, Wood, None);

/// One item of an end reward, as the server writes it.
struct TournamentRewardItems {
    CurrencyType Type = CurrencyType::None;
    int64_t Amount = 0;

    void Map(JsonMapper& m);
};

/// One row of a realtime tournament's end rewards: a tier, and for `Top10` one rank of it.
struct TournamentRewardTier {
    RealtimeTournamentTiers Tier = RealtimeTournamentTiers::None;
    int RequiredPosition = 0;
    std::vector<TournamentRewardItems> Items;

    void Map(JsonMapper& m);
};

struct RealtimeTournamentRewardConfig {
    std::vector<TournamentRewardTier> Rewards;

    void Map(JsonMapper& m);
};

struct RealtimeTournamentBonusRewardConfig {
    std::vector<ConfigWrapper::TournamentBonusData> BonusRewards;

    void Map(JsonMapper& m);
};

/// A realtime tournament as the server lists it under "RealtimeTournaments" in the profile answer.
struct RealtimeTournamentInfo {
    /// Given by the list when the row is added.
    int ID = 0;
    int Identifier = 0;
    int64_t StartedAt = 0;
    int64_t ValidUntil = 0;
    /// Never 0: a missing or zero value reads as 10.
    int64_t UnlockPoints = 10;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    RealtimeTournamentRewardConfig RewardListConfig;
    RealtimeTournamentBonusRewardConfig BonusRewardListConfig;

    void Map(JsonMapper& m);
};

/// The reward tables of one saved tournament, kept on the device so that they outlive the server's list.
struct RealtimeRewardConfig {
    int64_t Identifier = 0;
    std::vector<TournamentRewardTier> Rewards;
    std::vector<ConfigWrapper::TournamentBonusData> BonusRewards;

    void Map(JsonMapper& m);
};

/// "RealtimeTournamentConfig.json".
struct RealtimeTournamentConfigs {
    std::vector<RealtimeRewardConfig> Data;

    void Map(JsonMapper& m);
};

/// The player's state in one realtime tournament, in the profile's "TournamentCacheData". Times are Unix seconds.
struct RealtimeTournamentData {
    int Identifier = 0;
    int64_t StartedAt = 0;
    int64_t ValidUntil = 0;
    int64_t ParticipantCount = 0;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    /// From the last standings; 0 until the first.
    int Rank = 0;
    /// While locked, the unlock progress, which then counts towards the score.
    int64_t Points = 0;
    int64_t BonusPoints = 0;
    bool Unlocked = false;
    /// The standings after the end have arrived.
    bool Finalized = false;
    bool Claimed = false;
    int64_t AfterClaimBadgeTime = 0;
    bool LockSeen = false;
    bool LeaderboardSeen = false;
    bool BonusBarSeen = false;
    int CurrentBonusBarTier = 0;
    /// How many bonus entries, in list order, have been handed out.
    int BonusRewardCollected = 0;
    int64_t UnlockPoints = 0;
    RealtimeTournamentTiers LastKnownTier = RealtimeTournamentTiers::None;
    /// What the bonus bar shows now. Not saved.
    int64_t BonusPointsDisplay = 0;
    /// The end check has handled it. Not saved.
    bool JustFinished = false;

    bool operator==(const RealtimeTournamentData&) const = default;
    void Map(JsonMapper& m);
};

struct TierInfo {
    int64_t MinPoints = 0;
    int64_t PlayerCount = 0;

    bool operator==(const TierInfo&) const = default;
    void Map(JsonMapper& m);
};

struct UserPointsInfo {
    std::string UserId;
    int64_t Points = 0;

    bool operator==(const UserPointsInfo&) const = default;
    void Map(JsonMapper& m);
};

/// The last standings of one tournament.
struct RealtimeUsers {
    int Identifier = 0;
    /// Indexed by `RealtimeTournamentTiers`.
    std::vector<TierInfo> Tiers;
    std::vector<UserPointsInfo> TopUsers;
    /// The players around the player's own rank.
    std::vector<UserPointsInfo> TierUsers;

    void Map(JsonMapper& m);
};

/// "RealtimeTournaments.json": the standings and the players' display data of all current tournaments.
struct RealtimeTournamentUsers {
    std::vector<RealtimeUsers> Data;
    std::vector<UserDisplayInfoData> UserDatas;

    RealtimeTournamentUsers();
    ~RealtimeTournamentUsers();
    RealtimeTournamentUsers(const RealtimeTournamentUsers&);
    RealtimeTournamentUsers& operator=(const RealtimeTournamentUsers&);
    void Map(JsonMapper& m);
};

/// A row of the table "RealtimeTournamentTierData": the texts of one tier.
struct RealtimeTournamentTierData {
    int ID = 0;
    RealtimeTournamentTiers TierType = RealtimeTournamentTiers::None;
    std::string Title;
    std::string Subtitle;

    void Map(JsonMapper& m);
};

/// Why a standings request is sent.
NAMED_ENUM(TournamentOpponentUpdateType, Normal = 0, Active, Validation, Finalization);

// The server's requests and answers.

struct TournamentOpponentRequest {
    int64_t TournamentId = 0;
    int TopCount = 25;
    int64_t NeighbourCount = 24;
    int64_t Points = 0;

    void Map(JsonMapper& m);
};

struct TournamentOpponentResult {
    int64_t TournamentId = 0;
    int64_t ParticipantCount = 0;
    int CallerRank = 0;
    std::vector<TierInfo> Tiers;
    std::vector<UserPointsInfo> Top;
    std::vector<UserPointsInfo> Neighbours;

    void Map(JsonMapper& m);
};

struct TournamentOpponentResponse {
    bool Success = false;
    std::string Message;
    TournamentOpponentResult Result;

    void Map(JsonMapper& m);
};

struct TournamentPointRequest {
    int64_t TournamentId = 0;
    /// The player's total, not an increment.
    int64_t Points = 0;

    void Map(JsonMapper& m);
};

struct TournamentStatisticsResult {
    int64_t TournamentId = 0;
    int64_t ParticipantCount = 0;
    int CallerRank = 0;

    void Map(JsonMapper& m);
};

struct TournamentStatisticsResponse {
    bool Success = false;
    std::string Message;
    TournamentStatisticsResult Result;

    void Map(JsonMapper& m);
};

// Signals.

/// The standings or display data of a realtime tournament changed.
struct RealtimeTournamentDataUpdateSignal {};
/// The after-action check opened the realtime tournament's window or its locked window.
struct RealtimeTournamentSignal {};
/// Every unlocked tournament has answered its validation request.
struct AllRealtimeTournamentUsersValidated {};
/// The side panel should animate the rank change.
struct AnimateRealTimeTournamentRankSignal {};
