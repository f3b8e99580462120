/*
 * Binds the board game's saved progress to JSON by field name, from a single collected order up
 * through the board's orders to the whole record that holds them.
 */
#include "data/profile/BoardGameEventCache.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(BoardProgressItem, Id, CollectibleId, Amount)
JSON_FIELDS(BoardProgress, CurrentLevel, Items)
JSON_FIELDS(BoardGameEventCache, Identifier, RollIndex, TotalRolls, Level, HypeWasShown, TutorialShown, Progress,
            PlayerCurrentIndex, Threshold, CoinPacksCollected, GiftDataSet, GiftRewardStartIndex, GiftRewardsClaimed,
            ChestDataSet, ChestRewardStartIndex, ChestRewardsClaimed, ChestAppearTime, LastBoardCompletedTotalRolls,
            LastBoardRewardClaimed, TotalOutOfRollsTimes)
