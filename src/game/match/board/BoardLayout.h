#pragma once

#include "engine/base/Math.h"
#include "game/match/PairtileService.h"
#include "game/match/records/CardVisualData.h"

/// Where a card's top left corner lies, measured from the top left corner of the grid or row that holds it.
namespace BoardLayout {

inline constexpr Vec2 CardSize{PairtileService::TileWidth, PairtileService::TileHeigth};

/// A cell is half a card, rounded down. The layer plays no part.
Vec2 GetPositionOnGrid(const CardPositionData& position);
Vec2 GetCardHolderEndPosition(int index);
/// The offset that moves a hand card so many slots to the left.
Vec2 GetMergeEndPosition(int index);
/// Rows of three, each a little above the one before.
Vec2 GetExtraHandPosition(int index);
/// For the slots -1, 0 and 1, around the middle of the row.
Vec2 GetMagnetMergeEndPosition(float rowWidth, float cardScale, float gap, int index);

} // namespace BoardLayout
