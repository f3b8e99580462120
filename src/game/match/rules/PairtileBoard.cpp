/*
 * Copies a level layout into parallel arrays that share one index, and keeps a second, keyed store
 * for the tiles above the hand. A key in that store leads back to the tile's board index.
 */
#include "game/match/rules/PairtileBoard.h"

#include "game/match/records/LevelTables.h"

// ArrayCount is declared first, so it is already set when States takes its size from it.
PairtileBoard::PairtileBoard(const PairtileLayoutData& layout)
    : ArrayCount(static_cast<int>(layout.X.size())),
      X(layout.X),
      Y(layout.Y),
      Z(layout.Z),
      OffsetX(layout.OffsetX),
      OffsetY(layout.OffsetY),
      EntityType(layout.EntityType),
      Specials(layout.Specials),
      SpecialIds(layout.SpecialId),
      TileSize(layout.TileSize),
      Visuals(layout.ItemId),
      States(ArrayCount, MatchTileState::Gray) {}

std::vector<TileAddress> PairtileExtraBoard::Add(std::span<const TileData> tiles) {
    std::vector<TileAddress> addresses;
    int key = 0;
    for (const TileData& tile : tiles) {
        // A failed emplace leaves the taken slot alone and moves on. With keys 0 and 2 taken, two
        // tiles get 1 and 3.
        while (!ExtraTiles.emplace(key, tile).second)
            ++key;
        addresses.push_back(TileAddress::SuperUndo(key));
    }
    return addresses;
}

std::optional<int> PairtileExtraBoard::GetBoardIndex(int key) const {
    const auto found = ExtraTiles.find(key);
    return found == ExtraTiles.end() ? std::nullopt : std::optional(found->second.BoardIndex);
}
