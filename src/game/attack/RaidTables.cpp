/*
 * Maps the rows of the raid's tables to and from JSON, with vectors as arrays.
 */
#include "game/attack/RaidTables.h"

#include "engine/json/JsonFields.h"

#include <vector>

namespace {

/// A vector is written as [x, y, z].
void MapVector(JsonMapper& m, std::string_view key, Vec3& vector) {
    std::vector<float> parts{vector.X, vector.Y, vector.Z};
    m(key, parts);
    // The vector keeps its old value when the array read does not have exactly three numbers.
    if (m.IsReading() && parts.size() == 3)
        vector = {parts[0], parts[1], parts[2]};
}

} // namespace

JSON_FIELDS(RandomPlayerData, ID, Name, TeamName)
JSON_FIELDS(RaidCharacterPositions, ID, Chapter, Scale, LeftCase, MiddleCase, RightCase)

void RaidCharPos::Map(JsonMapper& m) {
    MapVector(m, "Position", Position);
    MapVector(m, "Rotation", Rotation);
}
