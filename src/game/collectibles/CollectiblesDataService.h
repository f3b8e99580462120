#pragma once

#include "data/records/SharePuzzleData.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/footer/FooterSources.h"

#include <memory>
#include <string>
#include <vector>

class ChapterService;
class Library;
class PlayerCurrencyService;
struct CollectibleData;
struct CollectiblesCache;
struct PuzzleMapData;

/// Answers every question about the player's album. Maps are named by their album key throughout.
class CollectiblesDataService final : public IInitializable, public IPuzzleNews {
public:
    void Initialize() override;

    /// -1/-1 is the golden marker of share lists and gifts.
    static bool IsGoldenPuzzlePiece(int collectible, int piece) { return collectible == -1 && piece == -1; }
    bool GetGoldenPiecesAvailable() const;
    int GoldenPiecesCount() const;
    bool IsPuzzleMapUnlocked(int puzzleMapId) const;
    bool IsPuzzleMapCompleted(int id) const;
    int CompletedMapCount() const;
    bool IsPieceActivated(int mapId, int pieceId) const;
    /// Copies held and not placed.
    int GetPieceAmount(int mapId, int pieceId) const;
    bool UnusedPuzzlePiecesById(int mapId, int pieceID) const;
    int UnusedPuzzlePiecesCountById(int mapId) const;
    /// The placed marks of the map; empty when the album has no state for it.
    std::vector<int> UnusedMapPuzzlePiecesById(int mapId) const;
    /// Pieces placed.
    int GetCollectibleAmountById(int id) const;
    /// -1 when the map or the piece is unknown. `data` serves as the row when it is the map's.
    int GetPieceRarity(int mapId, int pieceId, const CollectibleData* data = nullptr) const;
    std::string GetPieceRarityText(int mapId, int pieceId, const CollectibleData* data = nullptr) const;
    std::string GetPuzzleTitleText(int mapId, const CollectibleData* data = nullptr) const;
    bool IsPieceTooRareToShare(int mapId, int puzzleId) const;
    bool CanSharePuzzlePiece(int id, int piece) const;
    bool CanSharePuzzles() const;
    /// The spare pieces, with the golden pieces first when there are any.
    std::vector<SharePuzzleData> GetShareableCardList() const;
    bool PuzzleCanBeCompleted() const;
    /// Over the unlocked maps.
    int UnusedPuzzlePieces() const;
    int UnseenPuzzlePieces() const override;
    void ResetUnseenPuzzlePieces();

    /// The map table's row at the album key, or null.
    std::shared_ptr<CollectibleData> Map(int mapId) const;
    int MapCount() const;
    /// The player's album; null before a profile is loaded.
    std::shared_ptr<CollectiblesCache> Album() const;
    /// The map's state, or null.
    const PuzzleMapData* MapState(int mapId) const;

private:
    int LatestChapter() const;

    Inject<Library> _data;
    Inject<ChapterService> _chapterService;
    Inject<PlayerCurrencyService> _currency;
};
