/*
 * Maps the player's lifetime statistics to and from the saved record, and derives a few figures
 * from them and the game's clock. Reading first resets the fields whose absence has a meaning of
 * its own, and the keys found in the record then replace those values. The strings in `Map` are
 * the saved format: several differ from their members' names, and changing one would orphan the
 * values stored under it.
 */
#include "data/GameStats.h"

#include "core/Saturating.h"
#include "engine/json/JsonMapper.h"
#include "platform/device/SystemInfo.h"

#include <utility>

void EventViewStats::Map(JsonMapper& m) {
    m("Type", Event);
    m("ShowCount", ShownCount);
}

// Measures the time elapsed since `LastPlayTime`; the sum in `TotalPlaySeconds` plays no part in
// it.
double GameStats::GetTotalPlayMinutes() const {
    return (ServerTime::Now() - LastPlayTime).TotalMinutes();
}

// Counts once in the life of this object, however often it is called. The flag is not saved, so
// the next run counts again, and the sum stops at the type's limit instead of overflowing.
void GameStats::UpdateSessionCount() {
    if (!std::exchange(_sessisonUpdated, true))
        Sessions = Saturating::Add(Sessions, 1);
}

// `MinValue` stands for a first play that was never recorded and gives 0. Otherwise whole days
// count, so 30 hours after the first play gives 1.
int GameStats::DayOfPlay() const {
    return FirstPlayTime == DateTime::MinValue() ? 0 : (ServerTime::Now() - FirstPlayTime).Days();
}

/// A key that a saved record lacks does not always mean what a new player starts with.
void GameStats::ResetToUnsavedValues() {
    FirstPlayTime = LastPlayTime = DateTime::MinValue();
    // A record without these keys reads as notifications switched off.
    RaidNotificationsEnabled = GeneralNotificationsEnabled = false;
    SupportPrivacyPolicy = SupportAdvertisement = true;
    // Keeps a count that was never saved apart from a saved count of 0.
    TotalFriends = -1;
    // The leading `::` is needed because the member of the same name hides the type.
    SpinResultHistory = ::SpinResultHistory::Unsaved();
}

void GameStats::Map(JsonMapper& m) {
    // Done for reading alone, because the same method also writes, and a reset there would wipe
    // the values about to be saved.
    if (m.IsReading())
        ResetToUnsavedValues();
    m("TotalCoins", TotalCoins);
    m("TotalRaidCoins", TotalRaidCoins);
    m("TotalSpins", TotalSpins);
    // Must stay between the two keys: it uses the total just read as the fallback for a record
    // without an index. A record with 250 total spins and no "RegularSpinIndex" thus reads as
    // index 250.
    if (m.IsReading())
        RegularSpinIndex = TotalSpins;
    m("RegularSpinIndex", RegularSpinIndex);
    m("TotalAttacks", TotalAttacks);
    m("TotalAttackCoins", TotalAttackCoins);
    m("TotalRaids", TotalRaids);
    m("TotalShields", TotalShields);
    m("FirstPlayTime", FirstPlayTime);
    m("LastPlayTime", LastPlayTime);
    m("TotalRegularPurchases", TotalRegularPurchases);
    m("TotalSpecialOfferPurchases", TotalSpecialOfferPurchases);
    m("TotalMultipliablePurchases", TotalMultipliablePurchases);
    m("TotalOutOfSpins", TotalTimesOutOfSpins);
    // Taken from the device at each save and not read back, so the record tells the language at
    // the time of saving.
    m.WriteOnly("SystemLanguage", SystemInfo::SystemLanguage());
    m("Sessions", Sessions);
    m("RaidNotifications", RaidNotificationsEnabled);
    m("GeneralNotifications", GeneralNotificationsEnabled);
    m("TotalDailySpins", TotalDailySpins);
    m("LastClaimedFreeChest", LastClaimedFreeChest);
    m("LastTimeServerItemsClaimed", LastTimeRemoteDataVerified);
    // The key is spelled differently from the member; saved records are found by this exact text.
    m("HappySequenExpiresAt", HappySequenceExpiresAt);
    m("TotalTournaments", TotalTournaments);
    m("TournamentTopFinishCount", TournamentTopFinishCount);
    m("TeamTournamentTopFinishCount", TeamTournamentTopFinishCount);
    m("TotalTeamTournamentContribution", TotalTeamTournamentContribution);
    m("TotalTournamentContribution", TotalTournamentContribution);
    m("TotalInvites", TotalInvites);
    m("TotalEnergies", TotalEnergies);
    m("CurrentLocationPlayTimeSeconds", CurrentLocationPlayTimeSeconds);
    m("TotalPlaySeconds", TotalPlaySeconds);
    m("PrivacyPolicyAccepted", PrivacyPolicyAccepted);
    m("SupportPrivacyPolicy", SupportPrivacyPolicy);
    m("SupportAdvertisement", SupportAdvertisement);
    m("TotalFriends", TotalFriends);
    m("TestGroups", TestGroups);
    m("ConfigDataIdentifier", ConfigDataIdentifier);
    m("AttackCountReached", AttackCountReached);
    m("IconFestivalNewEventHintShown", IconFestivalNewEventHintShown);
    m("RaidCountReached", RaidCountReached);
    m("LiveEventsReached", LiveEventsReached);
    m("SessionsReached", SessionsReached);
    m("FriendsReached", FriendsReached);
    m("OpenPushReached", OpenPushReached);
    m("UnclaimedTournamentPoints", HasUnclaimedTournamentPoints);
    m("LastEventInfoSeen", LastEventInfoSeen);
    m("LastTournamentInfoSeen", LastTournamentInfoSeen);
    m("UnlockedBetIndex", UnlockedBetIndex);
    m("SpinHistory", SpinResultHistory);
    m("PrevSpinState", PrevSpinState);
    m("PuzzleMapOpened", PuzzleMapOpened);
    m("PlayerSpinState", PlayerSpinState);
    m("TradeShopPurchasedStock", TradeShopPurchasedStock);
    m("BucksShopPurchasedStock", BucksShopPurchasedStock);
    m("LastTradeShopPurchaseTime", LastTradeShopPurchaseTime);
    m("OwnedAvatars", OwnedAvatars);
    m("TradeShopNotification", TradeShopNotification);
    m("FirstTradeVisitDone", FirstTradeVisitDone);
    m("LastDauCheckUp", LastDauCheckUp);
    m("AltBuildingTasksCompleted", AltBuildingTasksCompleted);
    m("TotalTokenWheelSpins", TotalTokenWheelSpins);
    m("TokenRewardPaidAtSpins", TokenRewardPaidAtSpins);
    m("AdsWatchedDaily", AdsWatchedDaily);
    m("NextAdsCapRefresh", NextAdsCapRefresh);
    m("HasEverJoinedTeam", HasEverJoinedTeam);
    m("NumAutospinTipsShown", NumAutospinTipsShown);
    m("LastTimeAutoSpinTipShown", LastTimeAutoSpinTipShown);
    m("TotalBoardGameRolls", TotalBoardGameRolls);
    m("AttackStarted", AttackStarted);
    m("RaidStarted", RaidStarted);
    m("FestivalIntroduced", FestivalIntroduced);
    m("EventViewStats", EventViewStats);
}
