#pragma once

#include "data/records/SharePuzzleData.h"

#include <string>
#include <vector>

/// What the trading event asks of the puzzle album: the spare copies that may be traded, what each is worth, and
/// taking traded copies out. The album answers.
class ISpareCards {
public:
    virtual ~ISpareCards() = default;
    /// The copies beyond the one the album keeps, of the common to very rare pieces; golden pieces first, if held.
    virtual std::vector<SharePuzzleData> GetShareableCardList() const = 0;
    /// The piece's `CollectibleRarityType`.
    virtual int GetPieceRarity(int mapId, int pieceId) const = 0;
    /// The copies of the piece that are not placed on its map.
    virtual int GetUnplacedCopies(int mapId, int pieceId) const = 0;
    /// Sets the unplaced copies of the piece to the row's `Total`.
    virtual void SetUnplacedCopies(const SharePuzzleData& piece) = 0;
    /// The localized name of a map, by its album key.
    virtual std::string GetMapName(int mapId) const = 0;
};
