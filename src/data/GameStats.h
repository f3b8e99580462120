/*
 * Holds the player's running totals, first-time flags and play times as one record, which
 * ProfileData reaches through a shared pointer. Map carries the fields to and from JSON, and
 * UpdateSessionCount guards its count with a private flag. Fields marked as not saved live only as
 * long as the object, so a record built from defaults starts them again from the values given
 * here.
 */
#pragma once

#include "core/time/ServerTime.h"
#include "data/kinds/TlEventType.h"
#include "data/profile/PlayerSpinState.h"
#include "data/profile/SpinResultHistory.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

// Pairs an event type with its count. GameStats keeps these in a plain vector, so the types do not
// prevent two entries for the same event, and finding one means a scan.
struct EventViewStats {
    TlEventType Event = TlEventType::None;
    int ShownCount = 0;

    void Map(JsonMapper& m);
};

/// The profile's lifetime counters and first-time flags.
struct GameStats {
    // Needs 64 bits because a sum of coins can pass 2,147,483,647, the most that a 32-bit int can
    // hold.
    int64_t TotalCoins = 0;
    int64_t TotalRaidCoins = 0;
    int TotalSpins = 0;
    int NumSpinWithoutAuto = 0; ///< Not saved.
    int NumAutospinTipsShown = 0;
    DateTime LastTimeAutoSpinTipShown;
    int RegularSpinIndex = 0;
    int TotalAttacks = 0;
    int64_t TotalAttackCoins = 0;
    int TotalRaids = 0;
    int TotalShields = 0;
    int TotalSpecialOfferPurchases = 0;
    int TotalRegularPurchases = 0;
    int TotalMultipliablePurchases = 0;
    int TotalTimesOutOfSpins = 0;
    int TotalBoardGameRolls = 0;
    // Evaluated anew for each default-built record, so without a saved value the first play is the
    // moment of construction. LastPlayTime asks the clock separately, so the two may differ
    // slightly.
    DateTime FirstPlayTime = ServerTime::Now();
    DateTime ThisSessionPlayTime; ///< Not saved.
    DateTime LastPlayTime = ServerTime::Now();
    DateTime LastSessionPlayTime; ///< Not saved.
    int64_t Sessions = 0;
    bool RaidNotificationsEnabled = true;
    bool GeneralNotificationsEnabled = true;
    int TotalDailySpins = 0;
    DateTime LastEventInfoSeen;
    DateTime LastTournamentInfoSeen;
    DateTime HappySequenceExpiresAt;
    int TotalTournaments = 0;
    int TournamentTopFinishCount = 0;
    int TeamTournamentTopFinishCount = 0;
    int64_t TotalTeamTournamentContribution = 0;
    int64_t TotalTournamentContribution = 0;
    int TotalInvites = 0;
    int64_t TotalEnergies = 0;
    int CurrentLocationPlayTimeSeconds = 0;
    int64_t TotalPlaySeconds = 0;
    bool PrivacyPolicyAccepted = false;
    bool SupportPrivacyPolicy = false;
    bool SupportAdvertisement = false;
    int TotalFriends = 0;
    bool HasUnclaimedTournamentPoints = false;
    int UnlockedBetIndex = 0;
    std::vector<std::string> TestGroups;
    std::string ConfigDataIdentifier;
    bool AttackCountReached = false;
    bool RaidCountReached = false;
    bool LiveEventsReached = false;
    bool SessionsReached = false;
    bool FriendsReached = false;
    bool OpenPushReached = false;
    bool PuzzleMapOpened = false;
    bool TradeShopNotification = false;
    bool FirstTradeVisitDone = false;
    bool IconFestivalNewEventHintShown = false;
    bool FestivalIntroduced = false;
    std::string PrevSpinState;
    ::SpinResultHistory SpinResultHistory;
    ::PlayerSpinState PlayerSpinState;
    DateTime LastTimeRemoteDataVerified;
    DateTime LastClaimedFreeChest;
    // The leading colons are needed because the member has the same name as its element type.
    std::vector<::EventViewStats> EventViewStats;
    std::vector<int> TradeShopPurchasedStock;
    std::vector<int> BucksShopPurchasedStock;
    DateTime LastTradeShopPurchaseTime;
    std::vector<int> OwnedAvatars;
    int64_t LastDauCheckUp = 0;
    int64_t TotalTokenWheelSpins = 0;
    /// The spin count whose milestone gift of gems was last collected, so that it is paid once; -1 before any.
    int TokenRewardPaidAtSpins = -1;
    int AltBuildingTasksCompleted = 0;
    int AdsWatchedDaily = 0;
    int64_t NextAdsCapRefresh = 0;
    bool HasEverJoinedTeam = false;
    bool AttackStarted = false;
    bool RaidStarted = false;

    /// The minutes since `LastPlayTime`.
    double GetTotalPlayMinutes() const;
    /// Counts this session, once.
    void UpdateSessionCount();
    /// The whole days since the first play; 0 when that is not known.
    int DayOfPlay() const;

    void Map(JsonMapper& m);

private:
    void ResetToUnsavedValues();

    // Starts false in a record built from defaults, so it does not carry over by itself when a
    // sync replaces the profile's records.
    bool _sessisonUpdated = false;
};
