/*
 * Holds the puzzle album: per map, the copies held and the pieces placed, from which unused,
 * unseen and shareable counts are derived. The queries treat a map lacking either array as empty,
 * and the per-piece ones stay within the shorter array. The album is a list searched by key, and
 * its reader keeps keys unique, as Add does.
 */
#include "data/profile/CollectiblesCache.h"

#include "data/records/CollectibleData.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

namespace {

// Pieces rarer than VeryRare can't be shared; this one test serves both ShareCount and ShareList,
// so the two agree.
bool RarityShareable(const CollectibleData& data, int piece) {
    return data.PieceRarity(piece) <= static_cast<int>(CollectibleRarityType::VeryRare);
}

// Accepts a JSON array or a comma-separated string; anything else, a blank string included, gives
// an empty list.
std::vector<int> ReadInts(const Json& json) {
    std::vector<int> values;
    if (json.IsArray()) {
        for (const Json& item : json.Items())
            values.push_back(item.TryInt());
    } else if (json.IsString() && !IsBlank(json.TryString())) {
        // An unreadable part becomes 0 instead of being dropped, so later values keep their piece
        // index: "1, x, 2" reads as 1, 0, 2.
        for (const std::string_view part : Split(json.TryString(), ','))
            values.push_back(ParseInt(Trim(part)).value_or(0));
    }
    return values;
}

} // namespace

int PuzzleMapData::UnusedCount() const {
    if (!IsUsable())
        return 0;
    int count = 0;
    // Counts distinct pieces, not copies: Inventory {2, 0, 1} with MapSet {0, 0, 1} gives 1,
    // because the third piece is already placed.
    for (size_t piece = 0; piece < MapSet.size() && piece < Inventory.size(); ++piece)
        count += MapSet[piece] == 0 && Inventory[piece] != 0;
    return count;
}

int PuzzleMapData::UnseenCount() const {
    if (!IsUsable())
        return 0;
    return static_cast<int>(std::ranges::count(Unseen, true));
}

bool PuzzleMapData::IsPieceUnused(int pieceID) const {
    // The index may come from outside the map, so it is checked against both arrays before either
    // is read.
    if (!IsUsable() || pieceID < 0 || pieceID >= static_cast<int>(std::min(MapSet.size(), Inventory.size())))
        return false;
    return MapSet[pieceID] == 0 && Inventory[pieceID] != 0;
}

int PuzzleMapData::PiecesOwned(int pieceID) const {
    if (!IsUsable() || pieceID < 0 || pieceID >= static_cast<int>(std::min(MapSet.size(), Inventory.size())))
        return 0;
    return MapSet[pieceID] + Inventory[pieceID];
}

int PuzzleMapData::ShareCount(const CollectibleData* data) const {
    if (!data || !IsUsable())
        return 0;
    int count = 0;
    const int pieces = static_cast<int>(std::min(Inventory.size(), MapSet.size()));
    // One copy of each piece stays with the player, placed or not: 1 placed and 3 held leave 3 to
    // share, 0 placed and 2 held leave 1. The max keeps a piece that isn't owned from counting as
    // -1.
    for (int piece = 0; piece < pieces; ++piece)
        if (RarityShareable(*data, piece))
            count += std::max(PiecesOwned(piece) - 1, 0);
    return count;
}

std::vector<SharePuzzleData> PuzzleMapData::ShareList(int id, const CollectibleData* data) const {
    std::vector<SharePuzzleData> list;
    if (!data || !IsUsable())
        return list;
    const int pieces = static_cast<int>(std::min(Inventory.size(), MapSet.size()));
    // Lists the same spares as ShareCount, one entry per piece with its amount, so the amounts add
    // up to that count.
    for (int piece = 0; piece < pieces; ++piece)
        if (RarityShareable(*data, piece) && PiecesOwned(piece) > 1)
            list.push_back({id, piece, PiecesOwned(piece) - 1});
    return list;
}

Json PuzzleMapData::ToJson() const {
    Json inventory = Json::Array(), mapSet = Json::Array(), unseen = Json::Array();
    for (const int count : Inventory)
        inventory.Add(count);
    for (const int placed : MapSet)
        mapSet.Add(placed);
    for (const bool mark : Unseen)
        unseen.Add(Json(mark));
    return Json::Object({{"Inventory", std::move(inventory)},
                         {"MapSet", std::move(mapSet)},
                         {"Unseen", std::move(unseen)},
                         {"Finished", Json(Finished)}});
}

bool PuzzleMapData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    Inventory = ReadInts(json["Inventory"]);
    MapSet = ReadInts(json["MapSet"]);
    // Reading replaces the old state, so marks from an earlier read must go before new ones are
    // appended.
    Unseen.clear();
    if (json["Unseen"].IsArray())
        for (const Json& mark : json["Unseen"].Items())
            Unseen.push_back(mark.TryBool());
    Finished = json["Finished"].TryBool();
    return true;
}

CollectiblesCache CollectiblesCache::NewAlbum() {
    CollectiblesCache album;
    album.BoughtCount.assign(BoughtCounters, 0);
    return album;
}

PuzzleMapData* CollectiblesCache::Find(int key) {
    // A linear search, since Data keeps the order of entry and isn't sorted by key.
    const auto entry = std::ranges::find(Data, key, &std::pair<int, PuzzleMapData>::first);
    return entry == Data.end() ? nullptr : &entry->second;
}

const PuzzleMapData* CollectiblesCache::Find(int key) const {
    const auto entry = std::ranges::find(Data, key, &std::pair<int, PuzzleMapData>::first);
    return entry == Data.end() ? nullptr : &entry->second;
}

// Replaces an existing map in its place, or appends a new one. Appending can move the vector's
// storage, so pointers from Find and references from earlier calls must not be used afterwards.
PuzzleMapData& CollectiblesCache::Add(int key, PuzzleMapData map) {
    if (PuzzleMapData* existing = Find(key))
        return *existing = std::move(map);
    return Data.emplace_back(key, std::move(map)).second;
}

Json CollectiblesCache::ToJson() const {
    Json bought = Json::Array(), cache = Json::Array();
    for (const int count : BoughtCount)
        bought.Add(count);
    for (const auto& [key, map] : Data)
        cache.Add(Json::Object({{"ID", key}, {"PuzzleMap", map.ToJson()}}));
    return Json::Object({{"Bought", std::move(bought)}, {"Cache", std::move(cache)}});
}

bool CollectiblesCache::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    BoughtCount = ReadInts(json["Bought"]);
    // Shorter saved lists are padded with zeros, so each chest type has its counter; longer ones
    // are kept whole.
    if (BoughtCount.size() < BoughtCounters)
        BoughtCount.resize(BoughtCounters, 0);
    Data.clear();
    if (!json["Cache"].IsArray())
        return true;
    for (const Json& entry : json["Cache"].Items()) {
        // A missing or unreadable ID becomes -1, which the check below skips, so -1 can't serve as
        // an album key.
        const int key = entry["ID"].IsNull() ? -1 : entry["ID"].AsInt().value_or(-1);
        // A second entry of one map would make the album ambiguous; the first one stands.
        if (key == -1 || Find(key))
            continue;
        PuzzleMapData state;
        // The result is ignored on purpose of the format: a map that is no object still enters the
        // album, empty and therefore unusable.
        state.ReadJson(entry["PuzzleMap"]);
        Data.emplace_back(key, std::move(state));
    }
    return true;
}
