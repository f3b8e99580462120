#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

struct SimpleBingoItem {
    int Id = 0;
    int Amount = 0;

    SimpleBingoItem() = default;
    SimpleBingoItem(int id, int amount) : Id(id), Amount(amount) {}

    bool operator==(const SimpleBingoItem&) const = default;
    void Map(JsonMapper& m);
};

/// The player's team bingo in the saved profile: the card and what is left to call, the numbers the team earned for
/// the player, the collection, their own points, and when a number was last called and the team reminder last checked.
struct BingoEventCache {
    static constexpr int CardCells = 25;
    static constexpr int FreeCell = 12;

    int EventIdentifier = 0;
    /// Unix seconds.
    int64_t EventValidUntil = 0;
    int64_t EventValidFrom = 0;
    int64_t CurrentPoints = 0;
    int NumbersEarnedOffline = 0;
    int NumbersEarnedOnlineButNotCollected = 0;
    /// Not saved.
    int64_t NumbersEarnedOnline = 0;
    /// Not saved: other members' points not yet turned into numbers.
    int64_t NumbersEarnedOnlineRaw = 0;
    /// Oldest first, at most 20.
    std::vector<std::string> RecentActiveCallers;
    std::vector<SimpleBingoItem> Items;
    int64_t MyEventPoints = 0;
    std::vector<int> ItemGiftList;
    std::vector<int> ItemWeights;
    std::vector<int> GameBoardNumbers;
    /// One user id per cell, empty for none.
    std::vector<std::string> GameBoardNumberGifters;
    std::vector<int> PlayableSequence;
    std::vector<int> NumbersHit;
    std::vector<int> NumbersMissed;
    int NumNumbersHit = 0;
    int NumPlayed = 0;
    int OriginalGameLength = 0;
    int GeneratedDeltaLength = 0;
    int CurrencyPlayed = 0;
    int ItemGroupId = 0;
    int BoardVisualId = 0;
    int CompletedCollections = 0;
    int WeightResetCount = 0;
    std::vector<SimpleBingoItem> PayoutItems;
    int PayoutItemGroupId = 0;
    int64_t TeamId = 0;
    int64_t TotalTeamChipsCalled = 0;
    /// Unix seconds.
    int64_t LastCallTime = 0;
    /// Unix seconds.
    int64_t LastReminderTime = 0;
    int CompletedCollectionTotal = 0;

    /// Read from a saved form that had the gift list or the item order at all, even empty. Not saved.
    bool GiftListsRead = false;

    /// The card is always cleared. A semi-hard reset also forgets the earned numbers and the team; a soft one stops
    /// there, and a full one starts a new event's collection of the group `min(maxGroupId, addOnGroupId)`.
    /// A new record: the last call and reminder are now.
    static BingoEventCache New();

    void Reset(bool softReset, bool semiHardReset, int maxGroupId, int addOnGroupId, int maxBoardVisuals);

    void Map(JsonMapper& m);
};
