// Boards follow each other by level: a board is complete when its orders are, or when its rolls are used up.
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"

// Two ways lead to completion: using up the board's rolls, or filling all its orders. The rolls
// are checked first, so a board can be complete with orders still open.
BoardCompleteType BoardGameEventService::IsBoardCompleted(int board) const {
    // Past the last board there is nothing to complete: with no rolls of its own, it would seem used up at once.
    const BoardProgressData* row = GetLevelProgressConfig(board);
    if (!row)
        return BoardCompleteType::None;
    const int last = static_cast<int>(_levelProgressConfig.size());
    // With _boardGameSection set, the last board is exempt from the roll limit. Of eight boards,
    // the eighth then ends only by its orders, while the first seven can also end by rolls.
    if ((!_boardGameSection || board < last) && HasMoreRollsThanPossible(board))
        return BoardCompleteType::Full;
    // One open order is enough to answer None; a board without orders passes straight through. The
    // collected count is required by the call but not used here.
    for (const BoardProgressItem& order : row->Requirements)
        if (int collected = 0; !IsLevelOrderCompleted(order, collected))
            return BoardCompleteType::None;
    return _boardGameSection && board == last ? BoardCompleteType::Last : BoardCompleteType::Full;
}

bool BoardGameEventService::HasMoreRollsThanPossible(int board) const {
    const BoardGameEventCache* cache = Cache();
    if (!cache)
        return false;
    const auto rolls = static_cast<int>(GetSpecificBoardRollData(board).size());
    // Counts the rolls made since the last board ended. With 130 in total, 100 at that moment and
    // 30 entries for this board, 30 >= 30 is true. A board with no entries is true from the start.
    return cache->TotalRolls - cache->LastBoardCompletedTotalRolls >= rolls;
}

bool BoardGameEventService::CheckIfAllBoardsCompleted() const {
    const BoardGameEventCache* cache = Cache();
    // Without a cache the answer is also true, so callers cannot take it as proof that boards were
    // played.
    return !cache || !GetLevelProgressConfig(cache->Level);
}

// Starts a board afresh, whichever one it is. Level and Progress.CurrentLevel must move together,
// and everything counted per board goes back to zero.
void BoardGameEventService::SetLocation(int locationId) {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return;
    cache->Level = locationId;
    cache->RollIndex = 0;
    cache->PlayerCurrentIndex = 0;
    cache->Progress.CurrentLevel = locationId;
    cache->Progress.Items.clear();
    cache->Threshold = 0;
    cache->CoinPacksCollected = 0;
    // The running total is kept and only its starting mark moves, so HasMoreRollsThanPossible
    // counts from zero on the new board.
    cache->LastBoardCompletedTotalRolls = cache->TotalRolls;
    // Until the scene hands over the new board.
    _canCheckPendingUpdate = false;
    // Fired last, so listeners find the cache already reset.
    _signal->Fire(BoardLevelSwitching{locationId});
}

void BoardGameEventService::KeepLocationOnTheBoards() {
    const BoardGameEventCache* cache = Cache();
    const int last = static_cast<int>(_levelProgressConfig.size());
    // Applies only with _boardGameSection set; otherwise a level past the last board stands and
    // means that all are completed. The check for zero boards avoids moving the player to board 0.
    if (!_boardGameSection || !cache || last == 0 || cache->Level <= last)
        return;
    Log::Warning("The saved board {} lies past the last, {}, which is played instead", cache->Level, last);
    // With eight boards and a saved level of 9, the player starts board 8 from its first tile.
    SetLocation(last);
}

// The dynamic config takes precedence over the board's own rewards. The list is a copy, so the
// adjustment at the end leaves both sources unchanged.
std::vector<PlayerCurrency> BoardGameEventService::GetChapterRewards(int level) const {
    std::vector<PlayerCurrency> rewards;
    if (const auto config = _library->Get<DynamicConfig>())
        if (const auto& income = config->Get(DynamicConfigKeys::BoardGameIncome))
            for (const BoardCompleteReward& entry : income->BoardCompleteRewards)
                if (entry.Level == level && !entry.Rewards.empty()) {
                    // The first entry for the level that has rewards wins; an empty one is passed
                    // over and does not cancel the board's own.
                    rewards = entry.Rewards;
                    break;
                }
    if (rewards.empty())
        if (const BoardProgressData* board = GetLevelProgressConfig(level))
            rewards = board->Rewards;
    _adjustment->AdjustPlayerCurrencyList(rewards);
    return rewards;
}

bool BoardGameEventService::TryDepositPlayerReward(int level) {
    // Uses the adjusted list, so the deposits start from the same amounts that other callers of
    // GetChapterRewards get.
    for (const PlayerCurrency& reward : GetChapterRewards(level))
        _currency->TryDeposit(reward, CurrencyOperationContext::BoardGameProgressReward());
    if (BoardGameEventCache* cache = Cache())
        cache->LastBoardRewardClaimed = level;
    return true;
}

std::vector<BoardProgressData> BoardGameEventService::GetAllLevelProgressData() const {
    return _levelProgressConfig;
}

/// One roll of the debug panel's replay; false when the board's rolls start over.
void BoardGameEventService::ReplayRoll(const BoardGameSpinData& roll, const BoardProgressData& board, int& threshold,
                                       int& packs) {
    // Other item types return here, before the threshold is touched, so those rolls do not count
    // towards it.
    if (roll.ItemType != BoardTileItemType::Collectible && roll.ItemType != BoardTileItemType::ItemPack)
        return;
    // With _boardGameSection set, ids run on from board to board, four apart: item 2 on board 3
    // becomes 2 + 3 * 4 - 4 = 10, while board 1 adds nothing.
    if (roll.ItemType == BoardTileItemType::Collectible)
        GiveCollectible(roll.ItemId + (_boardGameSection ? board.Level * 4 - 4 : 0), _boardGameSection);
    else
        ++packs;
    // Counts down and wraps: with a minimum of 3 and a maximum of 10 it goes from 10 to 3, and the
    // next step, 2, puts it back at 10.
    if (--threshold < board.MinThreshold)
        threshold = _maxThreshold;
}

void BoardGameEventService::SetTotalRolls(int totalRoll, int rollIndex) {
    BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    if (!board)
        return;
    // The tile index below is a remainder by the number of pieces, so an empty board would mean
    // dividing by zero. The total needs no board and is still stored.
    if (_boardPieceViews.empty()) {
        cache->TotalRolls = totalRoll;
        Log::Error("Current level board not loaded, abort!");
        return;
    }
    cache->Progress.Items.clear();
    int threshold = _maxThreshold, packs = 0, sum = 0, rollId = 0;
    for (int step = 0; step < rollIndex; ++step) {
        if (const auto roll = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({cache->Level, rollId})) {
            ReplayRoll(*roll, *board, threshold, packs);
            sum += roll->Roll;
            ++rollId;
            continue;
        }
        const auto first = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({cache->Level, 0});
        if (!first) {
            Log::Error("Couldn't get first entry somehow, abort!");
            return;
        }
        sum += first->Roll;
        rollId = 0;
    }
    cache->Threshold = threshold;
    cache->RollIndex = rollIndex;
    cache->CoinPacksCollected = packs;
    cache->TotalRolls = totalRoll;
    // The sum of the rolls wraps around the board from tile 0: 95 steps on 40 pieces end on tile
    // 15.
    cache->PlayerCurrentIndex = sum % static_cast<int>(_boardPieceViews.size());
    RefreshBoard();
    SetCurrentBoardState(BoardGameState::None);
}
