// Where the items of a board lie: every roll is predefined, so the tile on which each lands is known in advance.
#include "core/time/ServerTime.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "engine/base/Log.h"
#include "events/core/EventService.h"
#include "events/playroom/BoardGameAddOns.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "shell/events/EventSignals.h"

#include <deque>

namespace {

using Gift = BoardGameGiftEventAddOnData::Gift;
using Chest = BoardGameChestEventAddOnData::Chest;

/// Add-on items never go to the first tile, the large prize or a roll that brings an item that must be collected.
bool BlocksAddOns(int tile, const BoardPieceViewData& piece, BoardTileItemType rollItem) {
    using enum BoardTileItemType;
    // An unblocked roll, say one with an item pack, gives up its own item to the gift or chest
    // that is due.
    return tile == 0 || piece.Data.PieceType == BoardTileKind::LargePrize || rollItem == Collectible ||
           rollItem == Card || rollItem == Attack || rollItem == Raid;
}

} // namespace

// Rebuilds the placement list by walking the board's rolls from its start and summing them to find
// each landing tile. A roll gets at most one item: a due gift, else a due chest, else its own.
void BoardGameEventService::CalculateBoardItems() {
    const BoardGameEventCache* cache = Cache();
    // Returning here leaves the earlier list in place and keeps an empty board from reaching the
    // modulo by zero below.
    if (!cache || _boardPieceViews.empty())
        return;
    _boardItemPlacementData.clear();
    if (!_retiredCache)
        if (const auto profile = _profile->GetProfileData())
            _laidOutCache = profile->BoardGameEventData;
    const std::vector<BoardGameSpinData> rolls = GetSpecificBoardRollData(cache->Level);
    const int tiles = static_cast<int>(_boardPieceViews.size());
    const int64_t now = ServerTime::Now().ToUnixTimestamp();

    // Gifts whose roll has passed are left out: with a start index of 100 and 107 total rolls, an
    // offset of 7 is dropped and 8 is kept. The queue is served from the front, in the add-on's
    // order.
    std::deque<Gift> gifts;
    if (const auto* addOn =
            _eventService->GetAdditionalDataTyped<BoardGameGiftEventAddOnData>(TlEventType::BoardGameGiftEvent);
        addOn && IsEventActive(TlEventType::BoardGameGiftEvent))
        for (const Gift& gift : addOn->Gifts)
            if (gift.RollOffset + cache->GiftRewardStartIndex > cache->TotalRolls)
                gifts.push_back(gift);
    std::deque<Chest> chests;
    if (const auto* addOn =
            _eventService->GetAdditionalDataTyped<BoardGameChestEventAddOnData>(TlEventType::BoardGameChestEvent);
        addOn && IsEventActive(TlEventType::BoardGameChestEvent))
        for (size_t index = 0; index < addOn->Chests.size(); ++index) {
            Chest chest = addOn->Chests[index];
            // A time of 0 marks a chest that has not appeared yet and passes the test below, as
            // does an index beyond the list.
            const int64_t appeared = index < cache->ChestAppearTime.size() ? cache->ChestAppearTime[index] : now - 1;
            if (appeared < now && chest.RollOffset + cache->ChestRewardStartIndex > cache->TotalRolls) {
                // The one-based index in the add-on's list still names the right chest after
                // others are skipped, and is never 0, which marks an empty tile.
                chest.ItemId = static_cast<int>(index) + 1;
                chests.push_back(std::move(chest));
            }
        }

    // Holds, for each tile, the RollId after the latest roll that stopped there, or 0. If rolls 3
    // and 9 stop on the same tile, the item of roll 9 is stored with 4.
    std::vector<int> last(tiles, 0);
    // The shift counts blocked placements and delays gifts and chests alike. A gift due at 105 on
    // a blocked roll moves to 106, and the next one, due at 110, moves to 111.
    int shift = 0, sum = 0;
    for (size_t k = 1; k <= rolls.size(); ++k) {
        const BoardGameSpinData& roll = rolls[k - 1];
        const int overall = cache->LastBoardCompletedTotalRolls + static_cast<int>(k);
        sum += roll.Roll;
        // With 20 tiles, rolls of 7, 8 and 9 sum to 7, 15 and 24 and stop on tiles 7, 15 and 4.
        const int tile = sum % tiles;
        const int before = last[tile];
        const bool blocked = BlocksAddOns(tile, *_boardPieceViews[tile], roll.ItemType);
        auto place = [&](BoardTileItemType type, int itemId, CurrencyType currency, int chestLength = 0) {
            _boardItemPlacementData.push_back(
                {type, itemId, currency, tile + 1, roll.Info.RollId, before, chestLength});
            last[tile] = roll.Info.RollId + 1;
        };

        if (!gifts.empty() && overall >= cache->GiftRewardStartIndex + shift + gifts.front().RollOffset) {
            if (!blocked) {
                place(BoardTileItemType::Gift, 1, CurrencyType::None);
                gifts.pop_front();
                continue;
            }
            ++shift;
        }
        if (!chests.empty() && overall >= cache->ChestRewardStartIndex + shift + chests.front().RollOffset) {
            if (!blocked) {
                place(BoardTileItemType::Chest, chests.front().ItemId, CurrencyType::None, chests.front().LengthInSec);
                chests.pop_front();
                continue;
            }
            ++shift;
        }
        switch (roll.ItemType) {
            using enum BoardTileItemType;
        case Collectible:
            // In the section, ids move up by four per level: on level 3 the shift is 8, so item 2
            // becomes 10.
            place(Collectible, roll.ItemId + (_boardGameSection ? cache->Level * 4 - 4 : 0), CurrencyType::None);
            break;
        case ItemPack:
        case LargePrize: {
            const auto pack = GetPackData(roll.ItemId);
            if (!pack) {
                Log::Error("Couldn't find item pack with ID : {}", roll.ItemId);
                break;
            }
            // A pack without rewards shows no currency.
            const CurrencyType first = pack->Rewards.empty() ? CurrencyType::None : pack->Rewards.front().Type;
            place(roll.ItemType, roll.ItemId,
                  roll.ItemType == ItemPack && pack->IsMystery ? CurrencyType::MysteryBox : first);
            break;
        }
        case Attack:
        case Raid: place(roll.ItemType, roll.ItemId, CurrencyType::None); break;
        default: break;
        }
        // This also records rolls that place nothing, such as a card or an unknown pack, so that a
        // later item on the tile starts after them.
        last[tile] = roll.Info.RollId + 1;
    }
}

// Starts the count of a newly active gift or chest event at the current total, so that the
// add-on's offsets run from now. The flags keep later calls from restarting it until
// OnEventChanged clears them. CalculateBoardItems reads the start indices, so they have to be set
// before it runs.
void BoardGameEventService::CheckIfEventDataSet() {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return;
    if (IsEventActive(TlEventType::BoardGameGiftEvent) && !cache->GiftDataSet) {
        cache->GiftDataSet = true;
        cache->GiftRewardStartIndex = cache->TotalRolls;
        cache->GiftRewardsClaimed = 0;
    }
    if (IsEventActive(TlEventType::BoardGameChestEvent) && !cache->ChestDataSet) {
        cache->ChestDataSet = true;
        cache->ChestRewardStartIndex = cache->TotalRolls;
        cache->ChestRewardsClaimed = 0;
        cache->ChestAppearTime.clear();
        if (const auto* addOn =
                _eventService->GetAdditionalDataTyped<BoardGameChestEventAddOnData>(TlEventType::BoardGameChestEvent))
            cache->ChestAppearTime.assign(addOn->Chests.size(), 0);
    }
}

// Returns true when the layout was rebuilt. A request met while _canCheckPendingUpdate is false is
// dropped, not kept for later.
bool BoardGameEventService::CheckIfPendingBoardUpdate() {
    if (_pendingBoardUpdate && _canCheckPendingUpdate) {
        _pendingBoardUpdate = _canCheckPendingUpdate = false;
        CalculateBoardItems();
        return true;
    }
    _pendingBoardUpdate = false;
    return false;
}

void BoardGameEventService::OnEventChanged(const EventChangedSignal& signal) {
    if (_boardGameSection)
        _boardGameController->OnEventChanged(signal);
    BoardGameEventCache* cache = Cache();
    if (!signal.EventOn || !cache)
        return;
    if (signal.Type == TlEventType::BoardGameChestEvent) {
        _pendingBoardUpdate = true;
        cache->ChestDataSet = false;
        if (const BoardProgressData* board = GetLevelProgressConfig(cache->Level))
            _maxThreshold = board->MaxThreshold + ThresholdIncreaseAmount;
    } else if (signal.Type == TlEventType::BoardGameGiftEvent) {
        _pendingBoardUpdate = true;
        cache->GiftDataSet = false;
    }
}

void BoardGameEventService::UpdateBoardItems() {
    TryAdjustThreshold();
    _boardSceneController->UpdateBoardItems();
}

void BoardGameEventService::TryAdjustThreshold() {
    BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    // RedeemTileRewards lowers the threshold by one per item. With a minimum of 3, a threshold of
    // 3 stays, while 2 is refilled to _maxThreshold.
    if (board && cache->Threshold < board->MinThreshold)
        cache->Threshold = _maxThreshold;
}
