/*
 * Keeps the team bingo's saved state: a new record is stamped with the server time, Map carries it
 * to and from the profile, and Reset clears it in three depths. The two online counters stay out
 * of Map, so they restart at zero with each loaded record.
 */
#include "data/profile/BingoEventCache.h"

#include "core/time/ServerTime.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

JSON_FIELDS(SimpleBingoItem, Id, Amount)

BingoEventCache BingoEventCache::New() {
    BingoEventCache cache;
    cache.LastCallTime = cache.LastReminderTime = ServerTime::Now().ToUnixTimestamp();
    return cache;
}

void BingoEventCache::Map(JsonMapper& m) {
    // Looks at the source for the keys themselves, since an empty list and an absent one would
    // leave the same empty vectors after mapping.
    if (m.IsReading())
        GiftListsRead = m.Source().Has("ItemGiftList") || m.Source().Has("ItemWeights");
    m("EventIdentifier", EventIdentifier);
    m("EventValidUntil", EventValidUntil);
    m("EventValidFrom", EventValidFrom);
    m("CurrentPoints", CurrentPoints);
    m("NumbersEarnedOffline", NumbersEarnedOffline);
    m("NumbersEarnedOnlineButNotCollected", NumbersEarnedOnlineButNotCollected);
    m("RecentActiveCallers", RecentActiveCallers);
    m("Items", Items);
    m("MyEventPoints", MyEventPoints);
    m("ItemGiftList", ItemGiftList);
    m("ItemWeights", ItemWeights);
    m("GameBoardNumbers", GameBoardNumbers);
    m("GameBoardNumberGifters", GameBoardNumberGifters);
    m("PlayableSequence", PlayableSequence);
    m("NumbersHit", NumbersHit);
    m("NumbersMissed", NumbersMissed);
    m("NumNumbersHit", NumNumbersHit);
    m("NumPlayed", NumPlayed);
    m("OriginalGameLength", OriginalGameLength);
    m("GeneratedDeltaLength", GeneratedDeltaLength);
    m("CurrencyPlayed", CurrencyPlayed);
    m("ItemGroupId", ItemGroupId);
    m("BoardVisualId", BoardVisualId);
    m("CompletedCollections", CompletedCollections);
    m("WeightResetCount", WeightResetCount);
    m("PayoutItems", PayoutItems);
    m("PayoutItemGroupId", PayoutItemGroupId);
    m("TeamId", TeamId);
    m("TotalTeamChipsCalled", TotalTeamChipsCalled);
    m("LastCallTime", LastCallTime);
    m("LastReminderTime", LastReminderTime);
    m("CompletedCollectionTotal", CompletedCollectionTotal);
}

// Clears in widening steps: the card first, then the earned numbers and the team if semiHardReset
// is set, then the event itself unless softReset is set. The two flags are independent, so a full
// reset without semiHardReset keeps TeamId and RecentActiveCallers.
void BingoEventCache::Reset(bool softReset, bool semiHardReset, int maxGroupId, int addOnGroupId, int maxBoardVisuals) {
    GameBoardNumbers.clear();
    GameBoardNumberGifters.clear();
    PlayableSequence.clear();
    NumbersHit.clear();
    NumbersMissed.clear();
    CurrencyPlayed = NumNumbersHit = NumPlayed = OriginalGameLength = GeneratedDeltaLength = 0;
    if (semiHardReset) {
        NumbersEarnedOnline = NumbersEarnedOnlineRaw = 0;
        NumbersEarnedOffline = NumbersEarnedOnlineButNotCollected = CompletedCollections = 0;
        RecentActiveCallers.clear();
        // Here -1 marks no team, whereas a freshly built record holds 0.
        TeamId = -1;
    }
    if (softReset)
        return;
    EventIdentifier = CompletedCollections = WeightResetCount = 0;
    EventValidUntil = EventValidFrom = CurrentPoints = 0;
    NumbersEarnedOffline = NumbersEarnedOnlineButNotCollected = 0;
    NumbersEarnedOnline = NumbersEarnedOnlineRaw = MyEventPoints = 0;
    Items.clear();
    ItemGiftList.clear();
    ItemWeights.clear();
    // Caps the requested group at the highest one: with maxGroupId 3, an addOnGroupId of 5 gives 3
    // and one of 2 stays 2.
    ItemGroupId = std::min(maxGroupId, addOnGroupId);
    BoardVisualId = std::min(maxBoardVisuals, addOnGroupId);
}
