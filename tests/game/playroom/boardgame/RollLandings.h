// Where the rolls of a board land, held against what the loaded board puts on its tiles.
#pragma once

#include "engine/base/Format.h"
#include "game/boardgame/BoardGameEventService.h"

#include <algorithm>
#include <string>
#include <vector>

/// Every roll of the loaded board, in order from the home tile, as the player makes them: a card roll must land on a
/// card tile, the large prize's roll on the large prize, and every other roll on a tile that the layout gives that
/// roll's item. The table must also bring the token home at its end, where the table starts over. Says what is wrong.
inline std::vector<std::string> RollsThatLandOnNothing(const BoardGameEventService& service, int level) {
    std::vector<std::string> wrong;
    const BoardPieces& tiles = service.GetBoardPieces();
    const std::vector<BoardGameSpinData> rolls = service.GetSpecificBoardRollData(level);
    if (tiles.empty() || rolls.empty())
        return {Format("board {} has no tiles or no rolls", level)};
    const auto& placements = service.GetPlacementDatas();
    int sum = 0;
    for (const BoardGameSpinData& roll : rolls) {
        sum += std::clamp(roll.Roll, 2, 12);
        const int tile = sum % static_cast<int>(tiles.size());
        const BoardTileKind kind = tiles[tile]->Data.PieceType;
        const bool card = kind == BoardTileKind::Card, prize = kind == BoardTileKind::LargePrize;
        const bool placed = std::ranges::any_of(placements, [&](const BoardItemPlacementData& placement) {
            return placement.RollId == roll.Info.RollId && placement.TileId == tile + 1 &&
                   placement.Type == roll.ItemType;
        });
        const bool fits = roll.ItemType == BoardTileItemType::Card         ? card
                          : roll.ItemType == BoardTileItemType::LargePrize ? prize
                                                                           : !card && !prize && placed;
        if (!fits)
            wrong.push_back(Format("board {} roll {} lands on tile {} ({}) with {}", level, roll.Info.RollId, tile,
                                   ToString(kind), ToString(roll.ItemType)));
    }
    if (sum % static_cast<int>(tiles.size()) != 0)
        wrong.push_back(Format("board {} ends on tile {}, not at home", level, sum % static_cast<int>(tiles.size())));
    return wrong;
}
