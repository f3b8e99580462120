/*
 * Declares the payloads of telemetry events as plain aggregates, with one template that turns them
 * into text. A sender fills a record, passes it to Text and enqueues the string under an event
 * name, which the record itself does not hold. Fields that the sender leaves out keep the defaults
 * given here. Because aggregates can be filled by position, moving or inserting a field can change
 * what an existing initializer means.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/json/JsonMapper.h"
#include "net/records/TaskBonusRewardData.h"

// Declared without its enumerators, which spares this header an include. A scoped enum with no
// stated base is an int underneath, so records can hold it by value. The full definition has to
// keep that base, or the two declarations conflict.
enum class TournamentThemeType;

/// The values of telemetry events, each under the names of the events that carry it.
namespace EventQueueEvents {

/// A record travels as a string that holds its JSON: `Enqueue("tile-clicked", Text(TileClicked{...}))`.
template <class Record>
std::string Text(const Record& record) {
    // Works in two steps, record to JSON and JSON to string. The result is itself a string value,
    // so a receiver has to parse it once more to reach the fields.
    return ToJson(record).ToText();
}

// A lighter counterpart of PlayerCurrency for lists in events: the type travels as a bare integer,
// so the sender converts its enum first.
struct CurrencyItem {
    int Type = 0;
    int64_t Amount = 0;

    void Map(JsonMapper& m);
};

struct FriendClaimEntry {
    std::string UserId;
    std::vector<CurrencyItem> Items;

    void Map(JsonMapper& m);
};

/// "chapter-loading"
struct ChapterLoading {
    int Chapter = 0;
    // Text, not a number, so the sender decides the format. LevelDoneEvent, in contrast, sends its
    // seconds as an integer.
    std::string Seconds;

    void Map(JsonMapper& m);
};

/// "alt-task-completed"
struct AltTaskCompletion {
    int Chapter = 0;
    int Location = 0;
    std::string Task;
    // A list, since a task's cost can span several currencies; MassUpgradeEvent sends its cost as
    // a single amount.
    std::vector<PlayerCurrency> Cost;

    void Map(JsonMapper& m);
};

/// "alt-chapter-completed"
struct AltChapterCompletion {
    int ChapterId = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "surprise-balloon-free"
struct SurpriseBalloonClaim {
    int Identifier = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "board-game-collectible"
struct BoardGameCollectible {
    std::string Type;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "alt-task-bonus-reward-claim"
struct AltTaskBonusReward {
    std::vector<TaskBonusRewardData> Data;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "special-gift-event-claim"
struct SpecialGiftEvent {
    int Identifier = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "special-energy-event-claim"
struct SpecialEnergyEvent {
    int Identifier = 0;
    int64_t EnergyAmount = 0;

    void Map(JsonMapper& m);
};

/// "team_chest_event_claimed"
struct TeamChestClaim {
    int64_t Id = 0;
    int64_t TeamId = 0;
    int RewardIndex = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "star-wheel-spin"
struct TokenWheelSpin {
    int Index = 0;
    bool Jackpot = false;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "bingo-event-toolbox-collected"
struct BingoCollectionComplete {
    int EventId = 0;
    int CollectionCollected = 0;
    int64_t CoinsCollected = 0;

    void Map(JsonMapper& m);
};

/// "team-tournament-updated"
struct TeamTournamentPointUpdate {
    int64_t TournamentId = 0;
    int64_t TeamId = 0;
    int64_t CurrentPoints = 0;

    void Map(JsonMapper& m);
};

// Sums up a whole batch: Items counts the upgrades, and Cost is one total without a currency.
struct MassUpgradeEvent {
    int Items = 0;
    int64_t Cost = 0;

    void Map(JsonMapper& m);
};

/// "achievement-claim"
struct Achievement {
    std::vector<CurrencyItem> Items;
    std::string Type;
    int StageCompleted = 0;

    void Map(JsonMapper& m);
};

/// "tournament-failed-to-start"
struct TournamentConfigFail {
    std::vector<int> RewardLists;
    std::vector<int> BonusRewardLists;
    std::string ErrorMessage;

    void Map(JsonMapper& m);
};

/// "rtt-started"
struct RealtimeTournamentStart {
    int64_t Identifier = 0;
    int64_t StartedAt = 0;
    int64_t ValidUntil = 0;
    // The empty braces give the enum the value 0, whichever enumerator that is, so a sender should
    // set the theme explicitly.
    TournamentThemeType Theme{};

    void Map(JsonMapper& m);
};

/// "rtt-removed"
struct RealtimeTournamentRemoved {
    int64_t Identifier = 0;
    int64_t StartedAt = 0;
    int64_t ValidUntil = 0;
    int64_t AfterBadge = 0;
    TournamentThemeType Theme{};
    bool Claimed = false;
    std::string Reason;

    void Map(JsonMapper& m);
};

/// "rtt-position"
struct RealtimeTournamentPosition {
    int64_t Identifier = 0;
    int64_t Rank = 0;
    int64_t Points = 0;

    void Map(JsonMapper& m);
};

/// "team-free-gift-claim"
struct TeamGiftClaim {
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "pyramid_mission_claimed"
struct PyramidClaim {
    std::vector<CurrencyItem> Items;

    void Map(JsonMapper& m);
};

/// "invite-normal-claimed"
struct FriendsClaim {
    // One entry per friend, so that items stay tied to the UserId they were claimed for.
    std::vector<FriendClaimEntry> Friends;

    void Map(JsonMapper& m);
};

/// "invited-by-facebook"
struct FacebookInviteFriend {
    std::string Result;
    std::string To;
    std::string Error;
    std::string RawResult;

    void Map(JsonMapper& m);
};

/// "building-event-reward-claimed"
struct BuildingEventReward {
    std::string RewardType;
    std::vector<CurrencyItem> Items;
    int LocationId = 0;
    int BuildingId = 0;
    int Level = 0;

    void Map(JsonMapper& m);
};

/// "purchase-complete"
struct PurchaseTelemetryData {
    std::string Id;
    std::string TransactionId;
    // A string here, while PiggyBankEvent has an integer under the same name. A reader of both
    // events cannot assume one type for the key.
    std::string DatabaseId;
    int LevelNum = 0;
    std::string PurchasePoint;
    std::vector<CurrencyItem> Items;

    void Map(JsonMapper& m);
};

// A snapshot of the offer: progress against its threshold, and purchases made against the most
// allowed. TimeLeft is already formatted text.
struct PiggyBankEvent {
    int DatabaseId = 0;
    std::string ProductId;
    std::string TimeLeft;
    int CurrentProgress = 0;
    int Threshold = 0;
    int MaxAmount = 0;
    int PurchasedAmount = 0;
    int MaxPurchases = 0;

    void Map(JsonMapper& m);
};

/// "pelican-collected", "airplane-collected", "airballoon-collected"
struct FrenzyEvent {
    int Launched = 0;
    int Remaining = 0;

    void Map(JsonMapper& m);
};

// Unlike CurrencyItem, this keeps the CurrencyType enum itself, so how it is written is left to
// the mapper.
struct FrenzyEventCollect {
    int64_t Count = 0;
    CurrencyType Type{};

    void Map(JsonMapper& m);
};

/// "RewardDone"
struct AdReward {
    std::string Type;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// "level_started"
struct LevelStartedEvent {
    int Num = 0;
    int Id = 0;
    std::string LvLId;
    int PlayerDifficulityLevel = 0;
    int LevelDifficulityLevel = 0;

    void Map(JsonMapper& m);
};

/// "level_failed"
struct LevelFailedEvent {
    int Num = 0;
    int Id = 0;
    std::string LvLId;

    void Map(JsonMapper& m);
};

/// "level_failed"
struct LevelExitedEvent {
    // The same three fields as LevelFailedEvent, kept as a type of its own so that the sending
    // code shows which case it reports.
    int Num = 0;
    int Id = 0;
    std::string LvLId;

    void Map(JsonMapper& m);
};

/// "undo_use", "superundo_use", "magnet_use", "bomb_use", "out_of_space"
struct GeneralLevelEvent {
    int Num = 0;
    int Id = 0;
    std::string LvLId;

    void Map(JsonMapper& m);
};

/// "level_done"
struct LevelDoneEvent {
    int Num = 0;
    int Id = 0;
    std::string LvLId;
    int PlayerDifficulityLevel = 0;
    int LevelDifficulityLevel = 0;
    int64_t GamePlaySeconds = 0;
    int PowerUps = 0;
    int Specials = 0;

    void Map(JsonMapper& m);
};

/// "tile-clicked"
struct TileClicked {
    int Visual = 0;
    int X = 0;
    int Y = 0;
    int Z = 0;

    void Map(JsonMapper& m);
};

} // namespace EventQueueEvents
