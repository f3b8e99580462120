/*
 * Changes the player's album: it hands out pieces, places them on maps, trades them as gifts and
 * pays for full maps. Drops, golden pieces and gifts change the held copies through UpdateCache,
 * which also creates a map's state when its first piece arrives. UsePuzzlePiece then moves a copy
 * from Inventory to the placed marks in MapSet. Once all marks are set, ShowFinishedCollectible
 * answers true until CollectRewardInfo has paid the reward and set Finished. Plain lookups go to
 * CollectiblesDataService, which reads the same album, so a change made here shows in its next
 * answer.
 */
#include "game/collectibles/CollectiblesService.h"

#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/CollectiblesCache.h"
#include "data/records/CollectibleData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "game/collectibles/CollectibleSharedSignal.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/drops/CollectibleDistributionHelper.h"
#include "game/collectibles/drops/CollectiblesDropTable.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "social/friends/album/PuzzlePieceUsedSignal.h"
#include "social/friends/gifts/GiftsService.h"
#include "social/friends/links/FeedShareHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(CollectiblesService);

namespace {

// The common payload of the events for used, golden and requested pieces.
Json PieceJson(int map, int piece) {
    return Json::Object({{"id", map}, {"piece", piece}});
}

bool IsGolden(const SharePuzzleData& piece) {
    return CollectiblesDataService::IsGoldenPuzzlePiece(piece.Id, piece.Piece);
}

} // namespace

std::shared_ptr<CollectiblesCache> CollectiblesService::Album() const {
    return _library->Get<CollectiblesCache>();
}

// The helper decides whether this draw must be a missing piece or an ordinary one. The drawn piece
// goes into the album at once, and the owned count after that is written into the item. If the
// table gives no item, the album stays untouched and the result is null.
const CollectibleItemInfo* CollectiblesService::GetPiece(CollectibleRarityType type,
                                                         CollectibleDistributionHelper& helper) {
    CollectibleItemInfo* item =
        helper.GiveMissing(type) ? _dropTable->GetFirstMissingPiece(type, helper) : _dropTable->GetPiece(type, helper);
    if (item)
        item->CurrentlyOwn = UpdateCache(item->CollectibleId, item->Piece, 1);
    return item;
}

// Adds copies, or removes them with a negative amount, and returns how many the player then owns;
// 0 also means that the map or piece was refused.
int CollectiblesService::UpdateCache(int id, int piece, int amount) {
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    const std::shared_ptr<CollectiblesCache> album = Album();
    const std::shared_ptr<CollectibleData> row = _data->Map(id);
    // The golden marker has piece -1 and is turned away here, which is why callers handle golden
    // pieces as currency.
    if (!album || piece < 0)
        return 0;
    if (PuzzleMapData* state = album->Find(id)) {
        if (piece >= static_cast<int>(state->Inventory.size()))
            return 0;
        // A flag list too short for this piece is built anew, which also clears its older flags.
        // Its length comes from the row, or from Inventory when the table lacks the map, so the
        // index is checked again before the flag is set.
        if (piece >= static_cast<int>(state->Unseen.size()))
            state->Unseen.assign(row ? row->Pieces : state->Inventory.size(), false);
        // Must be read before Inventory changes: afterwards the new copy would be counted and no
        // piece would look like a first one.
        const bool firstCopy = state->PiecesOwned(piece) == 0;
        if (firstCopy && piece < static_cast<int>(state->Unseen.size()))
            state->Unseen[piece] = true;
        // Held copies never drop below zero: 1 held with an amount of -2 gives 0.
        state->Inventory[piece] = std::max(state->Inventory[piece] + amount, 0);
        return state->PiecesOwned(piece);
    }
    // A map that the table does not know, or a piece beyond it, would give the album a state it cannot show.
    if (!row || piece >= row->Pieces)
        return 0;
    // The three lists share the row's length, so one index finds a piece in each. For a map of 9
    // pieces, receiving one copy of piece 4 gives Inventory[4] = 1 and Unseen[4] = true, while
    // MapSet stays all zero because nothing is placed yet.
    PuzzleMapData state;
    state.Inventory.assign(row->Pieces, 0);
    state.MapSet.assign(row->Pieces, 0);
    state.Unseen.assign(row->Pieces, false);
    state.Inventory[piece] = std::max(amount, 0);
    state.Unseen[piece] = true;
    album->Add(id, std::move(state));
    return 1;
}

bool CollectiblesService::CanUsePuzzlePiece(int mapId, int pieceId, const CollectiblesCache* data) const {
    // Without a cache from the caller the player's own album is used, and this shared_ptr keeps it
    // alive while the raw pointers below are in use.
    const std::shared_ptr<CollectiblesCache> album = data ? nullptr : Album();
    const CollectiblesCache* cache = data ? data : album.get();
    const PuzzleMapData* state = cache ? cache->Find(mapId) : nullptr;
    if (!state || pieceId < 0 || pieceId >= static_cast<int>(state->MapSet.size()) ||
        pieceId >= static_cast<int>(state->Inventory.size()))
        return false;
    // A piece can be placed once: with its mark already at 1, even three spare copies don't make
    // it usable.
    return state->MapSet[pieceId] == 0 && state->Inventory[pieceId] > 0;
}

void CollectiblesService::UsePuzzlePiece(int mapId, int pieceId, bool goldenPiece, bool sound) {
    // Passing this check proves that the album and the map's state exist and that the index fits
    // both lists, so the code below uses them without asking again.
    if (!CanUsePuzzlePiece(mapId, pieceId)) {
        _alerts->ShowAlert(Localize("CantUsePuzzlePiece"), AlertType::Error);
        return;
    }
    if (sound)
        _audio->PlaySound("PuzzlePieceUse");
    _events->Enqueue("puzzle-piece-ussed", PieceJson(mapId, pieceId));
    PuzzleMapData& state = *Album()->Find(mapId);
    // One copy moves from held to placed: with 2 held and mark 0, the result is 1 held and mark 1.
    state.MapSet[pieceId] += 1;
    state.Inventory[pieceId] -= 1;
    _mapController->UpdateStates = true;
    // Goes out last, when the album and the map controller's flag already show the new state. The
    // golden flag is only passed on; the currency is not touched here.
    _signal->Fire(PuzzlePieceUsedSignal{true, {mapId, pieceId, goldenPiece}, goldenPiece});
}

// Exchanges one golden piece for a held copy of the chosen piece. It doesn't place that copy,
// which is the work of UsePuzzlePiece. With no golden piece left it returns silently, without an
// alert.
void CollectiblesService::UseGoldenPiece(int collectible, int piece, bool sound) {
    if (_currency->GetCount(CurrencyType::GoldenPieces) < 1)
        return;
    if (sound)
        _audio->PlaySound("GoldenPieceUse");
    UpdateCache(collectible, piece, 1);
    _currency->TryWithdraw(
        {CurrencyOperationContext::UsedGoldenPuzzlePiece(collectible), {CurrencyType::GoldenPieces, 1}});
    _events->Enqueue("golden-piece-used", PieceJson(collectible, piece));
}

bool CollectiblesService::CanRequestPuzzlePiece(int id, int piece) const {
    const PuzzleMapData* state = _data->MapState(id);
    // A map without state has no pieces yet, so any of its pieces may be requested.
    if (!state)
        return true;
    if (piece < 0 || piece >= static_cast<int>(state->Inventory.size()))
        return false;
    return piece < static_cast<int>(state->MapSet.size()) && state->PiecesOwned(piece) == 0;
}

void CollectiblesService::RequestPuzzlePiece(int id, int piece) {
    if (!CanRequestPuzzlePiece(id, piece)) {
        // Picks the reason to show: a copy still held gives "CantRequestOwn"; otherwise, as with a
        // piece whose only copy is placed, it is "CantRequestUsed".
        const bool held = _data->GetPieceAmount(id, piece) > 0;
        _alerts->ShowAlert(Localize(held ? "CantRequestOwn" : "CantRequestUsed"), AlertType::Error);
        return;
    }
    const std::shared_ptr<CollectibleData> row = _data->Map(id);
    _shareHandler->RequestPuzzle(id, piece, row ? row->Name : std::string());
    _events->Enqueue("puzzle-piece-requested", PieceJson(id, piece));
}

// Each entry stands for one copy, whatever its Total says, so giving two copies of a piece takes
// two entries. The gift is sent first, then the copies are taken away, and the signal fires once
// for the whole batch.
void CollectiblesService::SharePuzzles(const std::string& toUser, const std::string& toUserFb,
                                       const std::vector<SharePuzzleData>& pieces) {
    GiftPiecesList list;
    for (const SharePuzzleData& piece : pieces)
        list.Pieces.push_back({piece.Id, piece.Piece});
    _gifts->SendGift(GiftType::Puzzle, toUser, toUserFb, list);
    for (const SharePuzzleData& piece : pieces) {
        if (IsGolden(piece))
            _currency->TryWithdraw({CurrencyOperationContext::GotShared(), {CurrencyType::GoldenPieces, 1}});
        else
            UpdateCache(piece.Id, piece.Piece, -1);
    }
    _signal->Fire(CollectibleSharedSignal{});
}

void CollectiblesService::ClaimPuzzles(const std::string& fromUser, const std::string& fromUserFb,
                                       const std::vector<SharePuzzleData>& pieces, DateTime receivedAt) {
    GiftPiecesList list;
    for (const SharePuzzleData& piece : pieces)
        list.Pieces.push_back({piece.Id, piece.Piece});
    // The claim names the gift by sender, pieces and time of receipt; only then are its pieces
    // added one by one.
    _gifts->ClaimGift({fromUser, fromUserFb, GiftType::Puzzle, list, receivedAt});
    for (const SharePuzzleData& piece : pieces) {
        // Map and piece are joined into one text: piece 5 of map 2 is logged as "2 5", and a
        // golden piece as "-1 -1".
        _events->Enqueue("puzzle-piece_received", Json::Object({{"FromUser", fromUser},
                                                                {"FromUserFb", fromUserFb},
                                                                {"piece", Format("{} {}", piece.Id, piece.Piece)}}));
        if (IsGolden(piece))
            _currency->TryDeposit(CurrencyType::GoldenPieces, 1, CurrencyOperationContext::GotSharedWith());
        else
            UpdateCache(piece.Id, piece.Piece, 1);
    }
}

void CollectiblesService::UseSharedPuzzlePiece(const SharePuzzleData& puzzle) {
    const std::shared_ptr<CollectiblesCache> album = Album();
    PuzzleMapData* state = album ? album->Find(puzzle.Id) : nullptr;
    if (!state || puzzle.Piece < 0 || puzzle.Piece >= static_cast<int>(state->Inventory.size()))
        return;
    // Total replaces the held count and is not subtracted from it: a Total of 2 leaves 2 held, and
    // a negative one leaves 0. Placed marks and unseen flags stay as they are.
    state->Inventory[puzzle.Piece] = std::max(puzzle.Total, 0);
}

bool CollectiblesService::ShowFinishedCollectible(int mapId, const CollectiblesCache* cache) const {
    const std::shared_ptr<CollectiblesCache> album = cache ? nullptr : Album();
    const CollectiblesCache* source = cache ? cache : album.get();
    const PuzzleMapData* state = source ? source->Find(mapId) : nullptr;
    // The check for an empty list matters because all_of is true for an empty range, and a map
    // without marks would otherwise pass as full.
    if (!state || state->Finished || state->MapSet.empty())
        return false;
    return std::ranges::all_of(state->MapSet, [](int placed) { return placed != 0; });
}

// Pays a full map's reward and marks the map as finished. It doesn't check the marks or Finished
// itself, so ask ShowFinishedCollectible first. The result is the map's row, or null for an
// unknown key.
std::shared_ptr<CollectibleData> CollectiblesService::CollectRewardInfo(int mapId) {
    // Comes before the deposits, so the coin display is already frozen when the balance changes.
    _tweens->FreezeCoins(true);
    const CurrencyOperationContext context = CurrencyOperationContext::FinishPuzzle(mapId);
    const std::optional<std::vector<PlayerCurrency>> rows = _rewards->GetRewardItems(RewardTarget::Puzzle(mapId));
    int64_t coins = 0;
    int64_t energy = 0;
    // The reward and the mark that it was paid reach the device in one write, so a kill pays it once.
    _dataLoader->SaveInOneWrite([&] {
        if (rows && !rows->empty()) {
            std::vector<PlayerCurrency> reward;
            TryAdjustReward(*rows, reward);
            const bool boardGame = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
            for (PlayerCurrency& entry : reward) {
                // The type is changed before the deposit, so players in the board game group
                // receive rolls instead of energy: 10 energy becomes 10 rolls.
                if (boardGame && entry.Type == CurrencyType::Energy)
                    entry.Type = CurrencyType::Rolls;
                _currency->TryDeposit(entry, context);
                // These two numbers serve only the event below, where rolls are reported as
                // energy.
                if (entry.Type == CurrencyType::Coins)
                    coins = entry.Count;
                else if (entry.Type == CurrencyType::Energy || entry.Type == CurrencyType::Rolls)
                    energy = entry.Count;
            }
        }
        // Runs even when the map has no reward rows; otherwise such a map would be offered as
        // finished again and again.
        CollectedReward(mapId);
    });
    _events->Enqueue("puzzle-completed", Json(Format("mapId = {} : coins = {} : energy = {}", mapId, coins, energy)));
    return _data->Map(mapId);
}

// Fills the second list with adjusted copies in the same order and leaves the first alone. The two
// must be different vectors, since the output is cleared before the input is read.
bool CollectiblesService::TryAdjustReward(const std::vector<PlayerCurrency>& reward,
                                          std::vector<PlayerCurrency>& adjustedReward) const {
    adjustedReward.clear();
    for (const PlayerCurrency& entry : reward)
        adjustedReward.push_back(_adjustment->AdjustCoinsByCoef(entry, false, 0));
    return true;
}

// Finished is what ends ShowFinishedCollectible and what CompletedMapCount counts; the placed
// marks stay. Without a state for the map nothing happens.
void CollectiblesService::CollectedReward(int mapId) {
    const std::shared_ptr<CollectiblesCache> album = Album();
    if (PuzzleMapData* state = album ? album->Find(mapId) : nullptr)
        state->Finished = true;
}

// Gives one more copy of each piece on each map in the table, locked maps included, and places
// none. It writes to the lists directly and not through UpdateCache, so no piece is flagged as
// unseen.
void CollectiblesService::UnlockAllPuzzlePieces() {
    const std::shared_ptr<CollectiblesCache> album = Album();
    if (!album)
        return;
    const int count = _data->MapCount();
    for (int key = 0; key < count; ++key) {
        const std::shared_ptr<CollectibleData> row = _data->Map(key);
        if (PuzzleMapData* state = album->Find(key)) {
            for (int& held : state->Inventory)
                held += 1;
            continue;
        }
        // A map new to the album starts with one copy of each piece and nothing placed.
        PuzzleMapData state;
        state.Inventory.assign(row->Pieces, 1);
        state.MapSet.assign(row->Pieces, 0);
        state.Unseen.assign(row->Pieces, false);
        album->Add(key, std::move(state));
    }
}
