/*
 * Gives the telemetry records their JSON form. A record's Map passes the mapper one key and one
 * field at a time, and Text in the header turns the result into the string that an event carries.
 * Records nest: FriendsClaim reaches CurrencyItem through FriendClaimEntry, with a Map at both
 * levels. The keys are written out by hand to match the field names, so renaming a field leaves
 * the JSON as it was until its key is changed too.
 */
#include "economy/telemetry/EventQueueEvents.h"

namespace EventQueueEvents {

// Claims, purchases, achievements and building rewards hold lists of this record, so a change to
// these two keys alters the JSON of several events at once.
void CurrencyItem::Map(JsonMapper& m) {
    m("Type", Type);
    m("Amount", Amount);
}

void FriendClaimEntry::Map(JsonMapper& m) {
    m("UserId", UserId);
    m("Items", Items);
}

void ChapterLoading::Map(JsonMapper& m) {
    m("Chapter", Chapter);
    m("Seconds", Seconds);
}

void AltTaskCompletion::Map(JsonMapper& m) {
    m("Chapter", Chapter);
    m("Location", Location);
    m("Task", Task);
    m("Cost", Cost);
}

void AltChapterCompletion::Map(JsonMapper& m) {
    m("ChapterId", ChapterId);
    m("Rewards", Rewards);
}

void SurpriseBalloonClaim::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("Rewards", Rewards);
}

void BoardGameCollectible::Map(JsonMapper& m) {
    m("Type", Type);
    m("Rewards", Rewards);
}

// The elements of both lists are types declared in other headers, so their own keys are not set
// here.
void AltTaskBonusReward::Map(JsonMapper& m) {
    m("Data", Data);
    m("Rewards", Rewards);
}

void SpecialGiftEvent::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("Rewards", Rewards);
}

void SpecialEnergyEvent::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("EnergyAmount", EnergyAmount);
}

void TeamChestClaim::Map(JsonMapper& m) {
    m("Id", Id);
    m("TeamId", TeamId);
    m("RewardIndex", RewardIndex);
    m("Rewards", Rewards);
}

void TokenWheelSpin::Map(JsonMapper& m) {
    m("Index", Index);
    m("Jackpot", Jackpot);
    m("Rewards", Rewards);
}

void BingoCollectionComplete::Map(JsonMapper& m) {
    m("EventId", EventId);
    m("CollectionCollected", CollectionCollected);
    m("CoinsCollected", CoinsCollected);
}

void TeamTournamentPointUpdate::Map(JsonMapper& m) {
    m("TournamentId", TournamentId);
    m("TeamId", TeamId);
    m("CurrentPoints", CurrentPoints);
}

// Items is a plain count here, while PurchaseTelemetryData and others send a list under the same
// key.
void MassUpgradeEvent::Map(JsonMapper& m) {
    m("Items", Items);
    m("Cost", Cost);
}

void Achievement::Map(JsonMapper& m) {
    m("Items", Items);
    m("Type", Type);
    m("StageCompleted", StageCompleted);
}

void TournamentConfigFail::Map(JsonMapper& m) {
    m("RewardLists", RewardLists);
    m("BonusRewardLists", BonusRewardLists);
    m("ErrorMessage", ErrorMessage);
}

void RealtimeTournamentStart::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("StartedAt", StartedAt);
    m("ValidUntil", ValidUntil);
    m("Theme", Theme);
}

// Shares four keys with RealtimeTournamentStart, which lets the start and the removal of one
// tournament be matched by Identifier. AfterBadge, Claimed and Reason exist for the removal alone.
void RealtimeTournamentRemoved::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("StartedAt", StartedAt);
    m("ValidUntil", ValidUntil);
    m("AfterBadge", AfterBadge);
    m("Theme", Theme);
    m("Claimed", Claimed);
    m("Reason", Reason);
}

void RealtimeTournamentPosition::Map(JsonMapper& m) {
    m("Identifier", Identifier);
    m("Rank", Rank);
    m("Points", Points);
}

void TeamGiftClaim::Map(JsonMapper& m) {
    m("Rewards", Rewards);
}

void PyramidClaim::Map(JsonMapper& m) {
    m("Items", Items);
}

// Two levels of lists: friends, and within a friend the items claimed for that friend.
void FriendsClaim::Map(JsonMapper& m) {
    m("Friends", Friends);
}

void FacebookInviteFriend::Map(JsonMapper& m) {
    m("Result", Result);
    m("To", To);
    m("Error", Error);
    m("RawResult", RawResult);
}

void BuildingEventReward::Map(JsonMapper& m) {
    m("RewardType", RewardType);
    m("Items", Items);
    m("LocationId", LocationId);
    m("BuildingId", BuildingId);
    m("Level", Level);
}

void PurchaseTelemetryData::Map(JsonMapper& m) {
    m("Id", Id);
    m("TransactionId", TransactionId);
    m("DatabaseId", DatabaseId);
    m("LevelNum", LevelNum);
    m("PurchasePoint", PurchasePoint);
    m("Items", Items);
}

void PiggyBankEvent::Map(JsonMapper& m) {
    m("DatabaseId", DatabaseId);
    m("ProductId", ProductId);
    m("TimeLeft", TimeLeft);
    m("CurrentProgress", CurrentProgress);
    m("Threshold", Threshold);
    m("MaxAmount", MaxAmount);
    m("PurchasedAmount", PurchasedAmount);
    m("MaxPurchases", MaxPurchases);
}

void FrenzyEvent::Map(JsonMapper& m) {
    m("Launched", Launched);
    m("Remaining", Remaining);
}

void FrenzyEventCollect::Map(JsonMapper& m) {
    m("Count", Count);
    m("Type", Type);
}

void AdReward::Map(JsonMapper& m) {
    m("Type", Type);
    m("Rewards", Rewards);
}

void LevelStartedEvent::Map(JsonMapper& m) {
    m("Num", Num);
    m("Id", Id);
    m("LvLId", LvLId);
    m("PlayerDifficulityLevel", PlayerDifficulityLevel);
    m("LevelDifficulityLevel", LevelDifficulityLevel);
}

void LevelFailedEvent::Map(JsonMapper& m) {
    m("Num", Num);
    m("Id", Id);
    m("LvLId", LvLId);
}

// Equal values give the same JSON as LevelFailedEvent and GeneralLevelEvent. The record's type
// leaves no trace in the text, so the event name has to tell them apart.
void LevelExitedEvent::Map(JsonMapper& m) {
    m("Num", Num);
    m("Id", Id);
    m("LvLId", LvLId);
}

void GeneralLevelEvent::Map(JsonMapper& m) {
    m("Num", Num);
    m("Id", Id);
    m("LvLId", LvLId);
}

void LevelDoneEvent::Map(JsonMapper& m) {
    m("Num", Num);
    m("Id", Id);
    m("LvLId", LvLId);
    m("PlayerDifficulityLevel", PlayerDifficulityLevel);
    m("LevelDifficulityLevel", LevelDifficulityLevel);
    m("GamePlaySeconds", GamePlaySeconds);
    m("PowerUps", PowerUps);
    m("Specials", Specials);
}

// A tile with Visual 3 at X 1, Y 2, Z 4 becomes one object with those four numbers under these
// keys.
void TileClicked::Map(JsonMapper& m) {
    m("Visual", Visual);
    m("X", X);
    m("Y", Y);
    m("Z", Z);
}

} // namespace EventQueueEvents
