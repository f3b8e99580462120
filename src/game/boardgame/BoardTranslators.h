#pragma once

#include "assets/core/LoaderTranslator.h"
#include "game/boardgame/BoardGameTypes.h"

// The names of the board game's bundles.

/// The atlas of the pictures of tiles and orders, each by its name below.
inline constexpr const char* BoardItemBundle = "boardgame";

/// A tile item's picture: "board_chest_7" and the like.
LOADER_TRANSLATOR(BoardItemTranslator, BoardItem);
/// A board's picture on the map: "board_map_3", "board_map_locked_3".
LOADER_TRANSLATOR(BoardMapTranslator, BoardMapAsset);
/// The board of a level: "board_level_2".
LOADER_TRANSLATOR(BoardTranslator, int);
/// The board of a level in the "board_game" group: "board_alt_level_2".
LOADER_TRANSLATOR(AltBoardTranslator, int);
/// An order's picture of its collectible: "board_item_ui_3".
LOADER_TRANSLATOR(OrderItemTranslator, int);
