/*
 * Answers questions about the album by joining two sources: the map table's rows, which say what a
 * map is, and the player's album, which says what is held, placed, unseen and finished. Both are
 * fetched from the library on each call, so nothing here goes stale when a piece is used or given
 * away. Map and MapState do the lookups that most other methods build on, and their null results
 * become false, 0 or an empty value. ResetUnseenPuzzlePieces is the one method that writes to the
 * album.
 */
#include "game/collectibles/CollectiblesDataService.h"

#include "data/Library.h"
#include "data/profile/CollectiblesCache.h"
#include "data/records/CollectibleData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "game/altbuilding/services/ChapterService.h"
#include "ui/localization/Localization.h"

#include <climits>

REGISTER_SERVICE(CollectiblesDataService, IPuzzleNews);

namespace {

// GetPieceRarity returns a plain int, since it needs -1 for unknown, so the sharing limit is kept
// as an int too.
constexpr int VeryRare = static_cast<int>(CollectibleRarityType::VeryRare);

} // namespace

void CollectiblesDataService::Initialize() {}

// The range check comes first, so -1 from the golden marker gives null and never reaches the
// table. The key is a position counted from 0, while GetById takes key + 1: album key 0 is the row
// with id 1.
std::shared_ptr<CollectibleData> CollectiblesDataService::Map(int mapId) const {
    if (mapId < 0 || mapId >= MapCount())
        return nullptr;
    return _data->Get<CollectibleData>(mapId, false);
}

int CollectiblesDataService::MapCount() const {
    return _data->Count<CollectibleData>();
}

std::shared_ptr<CollectiblesCache> CollectiblesDataService::Album() const {
    return _data->Get<CollectiblesCache>();
}

// The pointer leads into the album itself, and the local shared_ptr is released on return. It is
// therefore good only while the album stays loaded: use it at once and don't store it.
const PuzzleMapData* CollectiblesDataService::MapState(int mapId) const {
    const std::shared_ptr<CollectiblesCache> album = Album();
    return album ? album->Find(mapId) : nullptr;
}

int CollectiblesDataService::LatestChapter() const {
    // With no chapter unlocked the result lies below any ordinary UnlocksAt, so maps count as
    // locked, even one that opens at chapter 0.
    return _chapterService->GetLatestUnlockedChapterId().value_or(INT_MIN);
}

bool CollectiblesDataService::GetGoldenPiecesAvailable() const {
    return GoldenPiecesCount() > 0;
}

int CollectiblesDataService::GoldenPiecesCount() const {
    return static_cast<int>(_currency->GetCount(CurrencyType::GoldenPieces));
}

bool CollectiblesDataService::IsPuzzleMapUnlocked(int puzzleMapId) const {
    const std::shared_ptr<CollectibleData> row = Map(puzzleMapId);
    // The limit is inclusive: a map with UnlocksAt 4 opens when chapter 4 is the latest unlocked.
    // A key without a row counts as locked.
    return row && LatestChapter() >= row->UnlocksAt;
}

bool CollectiblesDataService::IsPuzzleMapCompleted(int id) const {
    const PuzzleMapData* state = MapState(id);
    // Finished is set when the map's reward is collected, so a map with its last piece placed but
    // its reward still waiting is not completed yet.
    return state && state->Finished;
}

int CollectiblesDataService::CompletedMapCount() const {
    const std::shared_ptr<CollectiblesCache> album = Album();
    if (!album)
        return 0;
    int count = 0;
    for (const auto& [key, state] : album->Data)
        count += state.Finished;
    return count;
}

bool CollectiblesDataService::IsPieceActivated(int mapId, int pieceId) const {
    const PuzzleMapData* state = MapState(mapId);
    return state && pieceId >= 0 && pieceId < static_cast<int>(state->MapSet.size()) && state->MapSet[pieceId] != 0;
}

int CollectiblesDataService::GetPieceAmount(int mapId, int pieceId) const {
    const PuzzleMapData* state = MapState(mapId);
    if (!state || pieceId < 0 || pieceId >= static_cast<int>(state->Inventory.size()))
        return 0;
    return state->Inventory[pieceId];
}

bool CollectiblesDataService::UnusedPuzzlePiecesById(int mapId, int pieceID) const {
    const PuzzleMapData* state = MapState(mapId);
    return state && state->IsPieceUnused(pieceID);
}

int CollectiblesDataService::UnusedPuzzlePiecesCountById(int mapId) const {
    const PuzzleMapData* state = MapState(mapId);
    return state ? state->UnusedCount() : 0;
}

std::vector<int> CollectiblesDataService::UnusedMapPuzzlePiecesById(int mapId) const {
    const PuzzleMapData* state = MapState(mapId);
    return state ? state->MapSet : std::vector<int>{};
}

int CollectiblesDataService::GetCollectibleAmountById(int id) const {
    const PuzzleMapData* state = MapState(id);
    if (!state)
        return 0;
    // Counts the marks that aren't zero instead of adding them up, so a piece counts once whatever
    // its mark: marks 1, 0, 2 give 2.
    int placed = 0;
    for (const int mark : state->MapSet)
        placed += mark != 0;
    return placed;
}

int CollectiblesDataService::GetPieceRarity(int mapId, int pieceId, const CollectibleData* data) const {
    // A row handed in saves the lookup, but it is trusted only if its album key matches; otherwise
    // the table's own row is used.
    if (data && data->AlbumKey() == mapId)
        return data->PieceRarity(pieceId);
    const std::shared_ptr<CollectibleData> row = Map(mapId);
    return row ? row->PieceRarity(pieceId) : -1;
}

std::string CollectiblesDataService::GetPieceRarityText(int mapId, int pieceId, const CollectibleData* data) const {
    const int rarity = GetPieceRarity(mapId, pieceId, data);
    const auto type = static_cast<CollectibleRarityType>(rarity);
    // A number outside the enum, such as the -1 of an unknown piece, is shown as "Common" and not
    // as an empty text.
    return Localize(IsDefined(type) ? ToString(type) : "Common");
}

std::string CollectiblesDataService::GetPuzzleTitleText(int mapId, const CollectibleData* data) const {
    if (data && data->AlbumKey() == mapId)
        return Localize(data->Name);
    const std::shared_ptr<CollectibleData> row = Map(mapId);
    return row ? Localize(row->Name) : std::string();
}

bool CollectiblesDataService::IsPieceTooRareToShare(int mapId, int puzzleId) const {
    // Relies on the enum's numeric order: VeryRare itself may still be shared, and whatever is
    // numbered above it may not.
    return GetPieceRarity(mapId, puzzleId) > VeryRare;
}

// Negative numbers are refused first, so the golden marker never passes here; golden pieces are
// judged by their balance instead.
bool CollectiblesDataService::CanSharePuzzlePiece(int id, int piece) const {
    if (id < 0 || piece < 0 || IsPieceTooRareToShare(id, piece))
        return false;
    const PuzzleMapData* state = MapState(id);
    if (!state || state->Inventory.empty() || piece >= static_cast<int>(state->Inventory.size()))
        return false;
    // One copy is not enough: at least 2 must be owned, so that giving one away leaves one.
    return state->PiecesOwned(piece) > 1;
}

bool CollectiblesDataService::CanSharePuzzles() const {
    if (const std::shared_ptr<CollectiblesCache> album = Album()) {
        for (const auto& [key, state] : album->Data) {
            const std::shared_ptr<CollectibleData> row = _data->GetById<CollectibleData>(key + 1);
            if (state.ShareCount(row.get()) > 0)
                return true;
        }
    }
    return GetGoldenPiecesAvailable();
}

std::vector<SharePuzzleData> CollectiblesDataService::GetShareableCardList() const {
    std::vector<SharePuzzleData> list;
    if (const std::shared_ptr<CollectiblesCache> album = Album()) {
        for (const auto& [key, state] : album->Data) {
            const std::shared_ptr<CollectibleData> row = Map(key);
            if (!row)
                continue;
            for (const SharePuzzleData& entry : state.ShareList(key, row.get()))
                list.push_back(entry);
        }
    }
    // The whole golden balance becomes a single entry at the front: 3 golden pieces give {-1, -1,
    // 3}.
    if (GetGoldenPiecesAvailable())
        list.insert(list.begin(), SharePuzzleData{-1, -1, GoldenPiecesCount()});
    return list;
}

bool CollectiblesDataService::PuzzleCanBeCompleted() const {
    const int count = MapCount();
    // Compares placed plus unused pieces with the map's size: with 9 pieces, 7 placed and 2
    // unused, the sum is 9 and the answer is true.
    for (int key = 0; key < count; ++key)
        if (UnusedPuzzlePiecesCountById(key) + GetCollectibleAmountById(key) == Map(key)->Pieces)
            return true;
    return false;
}

int CollectiblesDataService::UnusedPuzzlePieces() const {
    int count = 0;
    if (const std::shared_ptr<CollectiblesCache> album = Album())
        for (const auto& [key, state] : album->Data)
            if (_data->GetById<CollectibleData>(key + 1) && IsPuzzleMapUnlocked(key))
                count += state.UnusedCount();
    return count;
}

int CollectiblesDataService::UnseenPuzzlePieces() const {
    int count = 0;
    if (const std::shared_ptr<CollectiblesCache> album = Album())
        for (const auto& [key, state] : album->Data)
            if (_data->GetById<CollectibleData>(key + 1) && IsPuzzleMapUnlocked(key))
                count += state.UnseenCount();
    return count;
}

// Clears the flags of locked maps as well, although UnseenPuzzlePieces doesn't count those. The
// lists keep their length, so piece indexes still fit.
void CollectiblesDataService::ResetUnseenPuzzlePieces() {
    if (const std::shared_ptr<CollectiblesCache> album = Album())
        for (auto& [key, state] : album->Data)
            std::fill(state.Unseen.begin(), state.Unseen.end(), false);
}
