/*
 * Writes and reads a layout as one flat JSON object. Both directions share MapFlatLayout, so their
 * field names can't drift apart; only the tile sizes are handled separately.
 */
#include "game/match/records/PairtileLayoutSerializer.h"

#include "engine/json/JsonFields.h"

namespace {

void MapFlatLayout(JsonMapper m, PairtileLayoutData& layout) {
    // The binding must name every member in declaration order, so a new member stops the build
    // here.
    auto& [ID, Info, X, Y, Z, OffsetX, OffsetY, ItemId, EntityType, Specials, SpecialId, TileSize] = layout;
    m("ID", ID);
    Info.Map(m);
    MAP_FIELDS(m, X, Y, Z, Specials, OffsetX, OffsetY, ItemId, SpecialId, EntityType);
}

} // namespace

Json PairtileLayoutSerializer::Serialize(const PairtileLayoutData& layout) {
    Json json = Json::Object();
    // The mapper takes the layout by mutable reference even for writing.
    PairtileLayoutData copy = layout;
    MapFlatLayout(JsonMapper::Writing(json), copy);
    json.Set("TileSize", ToJson(layout.TileSize));
    return json;
}

PairtileLayoutData PairtileLayoutSerializer::Deserialize(const Json& json) {
    PairtileLayoutData layout;
    MapFlatLayout(JsonMapper::Reading(json), layout);
    for (const Json& size : json["TileSize"].Items())
        layout.TileSize.push_back({size["SizeX"].TryByte(), size["SizeY"].TryByte()});
    if (layout.ItemId.empty())
        layout.ItemId.assign(layout.X.size(), 1);
    // Must follow the item default, whose length it takes: three X values alone give the items 1,
    // 1, 1 and three specials of None.
    if (layout.Specials.empty())
        layout.Specials.resize(layout.ItemId.size());
    return layout;
}
