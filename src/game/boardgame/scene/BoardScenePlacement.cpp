// Which of the service's placements show on which tile, with their pictures, amounts and chest timers.
#include "core/time/ServerTime.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "economy/CurrencyAdjustmentService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/spinner/SpinBetService.h"

// Outside the board section the factor is 1, which leaves multiplied amounts as they are.
int BoardSceneController::BetInSection() const {
    return _boardSection ? _spinBetService->GetBetValue(SpinnerType::Regular) : 1;
}

// Raises no Dirtied; the callers do that once they have finished with the piece.
void BoardSceneController::ClearPiece(BoardPieceViewData& piece) {
    piece.ItemId = 0;
    piece.ImageId = 0;
    piece.IsMystery = false;
    piece.AnimationType = BoardPieceAnimation::Idle;
    piece.ItemType = BoardTileItemType::None;
    piece.Amount = 1;
}

void BoardSceneController::SetInitialBoardItems(const BoardPieces& pieces) {
    BoardGameEventCache* cache = _boardGameEventService->Cache();
    const BoardProgressData* level = cache ? _boardGameEventService->GetLevelProgressConfig(cache->Level) : nullptr;
    if (!level)
        return;
    // Written into the service's own cache, so the new value outlasts this call. It must come
    // before SetBoardItems, which takes Threshold as the number of placements to go through.
    if (cache->Threshold < level->MinThreshold)
        cache->Threshold = BoardGameEventService::MaxThreshold();
    const auto& placements = _boardGameEventService->GetPlacementDatas();
    SetBoardItems(*cache, placements, pieces);
    // Runs last because it does not look at what a tile holds: on a large-prize tile it replaces
    // an item just placed there.
    SetSpecialTiles(placements, pieces);
}

// `packs` runs on from tile to tile, since the reward is asked for at the number of coin packs
// before it. Starting at 2 with a coin pack, a gem pack and a coin pack, the service is asked at
// 2, 3 and 3, and the count ends at 4. With several rewards Amount keeps its earlier value, as no
// single number would fit.
bool BoardSceneController::SetPackAmount(BoardPieceViewData& piece, int& packs) const {
    bool mystery = false;
    const std::vector<PlayerCurrency> rewards = _boardGameEventService->GetItemPackReward(piece.ItemId, packs, mystery);
    if (rewards.empty())
        return false;
    if (rewards.size() == 1)
        piece.Amount = rewards.front().Count;
    if (std::ranges::any_of(rewards, [](const PlayerCurrency& reward) { return reward.Type == CurrencyType::Coins; }))
        ++packs;
    return true;
}

std::shared_ptr<BoardChestInfoViewData> BoardSceneController::ChestInfo(int chestIndex, int sortingStart) const {
    std::vector<PlayerCurrency> rewards = _boardGameEventService->GetChests(chestIndex);
    _adjustmentService->AdjustPlayerCurrencyList(rewards);
    // A new bubble starts with Disabled set, so a refresh puts a closed bubble in place of an open
    // one.
    auto info = std::make_shared<BoardChestInfoViewData>();
    for (PlayerCurrency reward : rewards) {
        // `reward` is a copy, so the scaling touches only what the bubble shows. At bet 3, 500
        // coins become 1500, and other currencies stay as they are.
        if (_boardSection && reward.Type == CurrencyType::Coins)
            reward.Count *= BetInSection();
        info->Rewards.push_back({reward, sortingStart, false});
    }
    info->SortingStart = sortingStart;
    // Outside the section 0 keeps the factor hidden, as the bubble shows it from 2 on.
    info->BetValue = _boardSection ? BetInSection() : 0;
    return info;
}

void BoardSceneController::SetBoardItems(const BoardGameEventCache& cache,
                                         const std::vector<BoardItemPlacementData>& placements,
                                         const BoardPieces& pieces) {
    // Counts the slots left in the window of upcoming placements. With Threshold 3 and RollIndex
    // 5, a placement for roll 4 is passed over for free, one that may appear only after roll 6
    // uses a slot unseen, and two more can still show.
    int remaining = cache.Threshold;
    int packs = cache.CoinPacksCollected;
    // TileId counts from 1 and the piece index from 0. The token's own tile gets no item.
    const int own = _boardGameEventService->GetCurrentBoardPieceIndex() + 1;
    for (size_t index = 0; index < placements.size() && remaining >= 1; ++index) {
        const BoardItemPlacementData& placement = placements[index];
        using enum BoardTileItemType;
        if (placement.Type == LargePrize || placement.RollId < cache.RollIndex)
            continue;
        // The range checks must stay ahead of the lookup in `pieces`. A tile already occupied uses
        // up a slot too, so UpdateBoardItems can go through the same placements again without
        // showing more than the window allows.
        if (placement.CanAppearAfterRoll > cache.RollIndex || placement.TileId == own || placement.TileId < 1 ||
            placement.TileId > static_cast<int>(pieces.size()) || pieces[placement.TileId - 1]->ItemType != None) {
            --remaining;
            continue;
        }
        BoardPieceViewData& piece = *pieces[placement.TileId - 1];
        piece.ItemId = placement.ItemId;
        piece.ItemType = placement.Type;
        // Attack and Raid can share image 1 because the picture is looked up by image and type
        // together.
        piece.ImageId = placement.Type == Attack || placement.Type == Raid ? 1
                        : placement.Type == Chest    ? _boardGameEventService->GetChestImageId(placement.ItemId - 1)
                        : placement.Type == ItemPack ? static_cast<int>(placement.CurrencyType)
                                                     : placement.ItemId;
        piece.IsMystery = placement.CurrencyType == CurrencyType::MysteryBox;
        piece.AnimationType = BoardPieceAnimation::Appear;
        piece.Amount = 1;
        if (placement.Type == ItemPack && !SetPackAmount(piece, packs))
            continue;
        if (placement.Type == Chest) {
            _boardGameEventService->SetChestAppearTime(placement.ItemId);
            if (const auto appeared = _boardGameEventService->GetChestAppearTime(placement.ItemId)) {
                // A chest that appeared at 1000 with a length of 3600 ends at 4600. At 4600 it
                // still shows; a second later it is cleared, and its slot goes to the next
                // placement.
                const DateTime end = DateTime::FromUnixTimestamp(*appeared).AddSeconds(placement.ChestAppearLength);
                if (end < ServerTime::Now()) {
                    ClearPiece(piece);
                    piece.Dirtied.Invoke();
                    continue;
                }
                piece.ChestEndTime = end;
            }
            // Each placement gets a sorting start 4 above the one before, so index 3 starts at 12.
            piece.ChestInfoView = ChestInfo(placement.ItemId - 1, 4 * static_cast<int>(index));
        }
        piece.Dirtied.Invoke();
        --remaining;
    }
}

int64_t BoardSceneController::LargePrizeAmount(int packId) const {
    const auto pack = _boardGameEventService->GetPackData(packId);
    if (!pack || pack->Rewards.empty())
        return 0;
    // The adjustment works on a copy, leaving the pack's own rewards at their base values. Only
    // the first reward counts.
    std::vector<PlayerCurrency> rewards = pack->Rewards;
    _adjustmentService->AdjustPlayerCurrencyList(rewards);
    return rewards.front().Count * BetInSection();
}

void BoardSceneController::SetSpecialTiles(const std::vector<BoardItemPlacementData>& placements,
                                           const BoardPieces& pieces) {
    // Only the first large-prize placement is used, and its TileId is ignored: every tile of that
    // kind shows it.
    const auto prize = std::ranges::find(placements, BoardTileItemType::LargePrize, &BoardItemPlacementData::Type);
    if (prize == placements.end() || !_boardGameEventService->GetPackData(prize->ItemId))
        return;
    for (const auto& piece : pieces) {
        if (piece->Data.PieceType != BoardTileKind::LargePrize)
            continue;
        piece->ItemType = BoardTileItemType::LargePrize;
        piece->ItemId = prize->ItemId;
        piece->ImageId = static_cast<int>(prize->CurrencyType);
        piece->AnimationType = BoardPieceAnimation::Appear;
        piece->Amount = LargePrizeAmount(prize->ItemId);
        piece->Dirtied.Invoke();
    }
}

void BoardSceneController::RefreshBoardItems() {
    _boardGameEventService->CheckIfEventDataSet();
    _boardGameEventService->CheckIfPendingBoardUpdate();
    const BoardPieces& pieces = _boardGameEventService->GetBoardPieces();
    for (const auto& piece : pieces) {
        // The tiles are emptied first, because SetBoardItems would treat the old items as occupied
        // tiles and leave them standing.
        piece->ItemId = 0;
        piece->AnimationType = BoardPieceAnimation::Idle;
        piece->ItemType = BoardTileItemType::None;
        piece->Dirtied.Invoke();
    }
    SetInitialBoardItems(pieces);
    SetPlayerPosition(_boardGameEventService->GetCurrentBoardPieceIndex());
}

void BoardSceneController::RefreshBoard() {
    SetPlayerPosition(_boardGameEventService->GetCurrentBoardPieceIndex());
    RefreshBoardItems();
}

void BoardSceneController::UpdateBoardItems() {
    if (const BoardGameEventCache* cache = _boardGameEventService->Cache())
        SetBoardItems(*cache, _boardGameEventService->GetPlacementDatas(), _boardGameEventService->GetBoardPieces());
}

// Recalculates amounts on the tiles as they stand and places nothing new. Packs and the large
// prize go back to Idle so that the redraw does not replay their appearance; `animate` matters
// only to chests, which keep their animation type when it is true.
void BoardSceneController::RefreshCoinValues(bool animate) {
    const BoardGameEventCache* cache = _boardGameEventService->Cache();
    if (!cache)
        return;
    int packs = cache->CoinPacksCollected;
    const BoardPieces& pieces = _boardGameEventService->GetBoardPieces();
    for (size_t index = 0; index < pieces.size(); ++index) {
        BoardPieceViewData& piece = *pieces[index];
        using enum BoardTileItemType;
        if (piece.ItemType == ItemPack) {
            if (!SetPackAmount(piece, packs))
                continue;
            piece.AnimationType = BoardPieceAnimation::Idle;
        } else if (piece.ItemType == LargePrize) {
            if (!_boardGameEventService->GetPackData(piece.ItemId))
                continue;
            piece.AnimationType = BoardPieceAnimation::Idle;
            piece.Amount = LargePrizeAmount(piece.ItemId);
        } else if (piece.ItemType == Chest) {
            // A chest with no end time, or one already past, is cleared here instead of getting a
            // new bubble.
            if (piece.ChestEndTime == DateTime{} || piece.ChestEndTime < ServerTime::Now()) {
                ClearPiece(piece);
            } else {
                if (!animate)
                    piece.AnimationType = BoardPieceAnimation::Idle;
                piece.ChestInfoView = ChestInfo(piece.ItemId - 1, 4 * static_cast<int>(index));
            }
        } else {
            continue;
        }
        piece.Dirtied.Invoke();
    }
}
