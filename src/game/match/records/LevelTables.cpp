/*
 * Lists the JSON fields of the level tables' rows, and checks that the arrays of a layout agree in
 * length.
 */
#include "game/match/records/LevelTables.h"

#include "engine/json/JsonFields.h"

#include <algorithm>

JSON_FIELDS(LevelId, Level, Variant, Difficulty)
JSON_FIELDS(PairtileId, Level, SubLevel)
JSON_FIELDS(MatchItem, ItemType, ID)
JSON_FIELDS(MatchItemCount, Target, Count)
JSON_FIELDS(Size, SizeX, SizeY)
JSON_FIELDS(SpecialTypeCount, Type, Count)
JSON_FIELDS(PairtileLayoutData, ID, Info, X, Y, Z, OffsetX, OffsetY, ItemId, EntityType, Specials, SpecialId, TileSize)
JSON_FIELDS(PairtileLevelData, ID, LevelId, Targets)
JSON_FIELDS(PairtileSpecialsData, ID, LevelId, Specials)
JSON_FIELDS(MatchLevelDiffData, ID, LevelId, Difficulty, Target)
JSON_FIELDS(PairtileCardRelationshipData, ID, From, To)

bool PairtileLayoutData::IsWellFormed() const {
    // Nine arrays are measured against X: 40 X values with 39 item ids fail, while an entirely
    // empty layout passes. A new array must be added here too, or its length goes unchecked.
    const auto sizes = {Y.size(),          Z.size(),        OffsetX.size(),   OffsetY.size(), ItemId.size(),
                        EntityType.size(), Specials.size(), SpecialId.size(), TileSize.size()};
    return std::ranges::all_of(sizes, [&](size_t size) { return size == X.size(); });
}
