/*
 * Maps the rows of the board game's tables to JSON fields and splits a roll's total into two dice
 * faces.
 */
#include "game/boardgame/BoardGameRecords.h"

#include "engine/json/JsonFields.h"
#include "engine/system/Random.h"

void BoardGameSpinData::Map(JsonMapper& m) {
    m("ID", ID);
    m("BoardID", Info.BoardId);
    m("RollID", Info.RollId);
    m("Roll", Roll);
    m.Declared("ItemType", ItemType);
    m("ItemID", ItemId);
}

JSON_FIELDS(BoardProgressData, ID, Level, MinThreshold, MaxThreshold, MinDicePos, MaxDicePos, Requirements, Rewards)
JSON_FIELDS(BoardGameCardStoryData, ID, Jackpot, Type, Story)
JSON_FIELDS(ItemCoinPackCoeffData, ID, Coeff)

DiceValues DiceValues::Generate(int total, Random& random) {
    // A total of 4 gives (1,3), (2,2) and (3,1), of which one is drawn. A total outside 2 to 12
    // has no pair and yields default values.
    std::vector<DiceValues> pairs;
    for (int first = 1; first <= 6; ++first)
        if (const int second = total - first; second >= 1 && second <= 6)
            pairs.push_back({first, second});
    return pairs.empty() ? DiceValues{} : pairs[random.Next(static_cast<int>(pairs.size()))];
}
