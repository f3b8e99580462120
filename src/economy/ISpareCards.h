#pragma once

#include "data/records/PuzzleIds.h"
#include "data/records/SharePuzzleData.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>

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
    /// Asks for the picture of a piece, which `apply` is given once it is loaded, at once if it already is. The
    /// picture is held while the answer is.
    virtual std::shared_ptr<void> RequestPicture(const PuzzlePieceAddress& piece,
                                                 std::function<void(const SpritePtr&)> apply) = 0;
};
