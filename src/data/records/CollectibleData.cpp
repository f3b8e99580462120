/*
 * Reads a puzzle map from JSON, writes it back and works out the drop weight of a piece. ReadJson
 * stores the pieces twice, grouped by rarity and in one flat list of copies. PieceRarity searches
 * the flat list, while ToJson writes the groups, so a change made through Items() shows in the
 * JSON but not in AllItems(). The JSON holds the album key, which is one less than ID.
 */
#include "data/records/CollectibleData.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

#include <algorithm>

namespace {

// This order is also the order of the flat list that ReadJson builds.
constexpr CollectibleRarityType Rarities[] = {CollectibleRarityType::Common, CollectibleRarityType::Rare,
                                              CollectibleRarityType::VeryRare, CollectibleRarityType::Epic,
                                              CollectibleRarityType::Legendary};

/// A JSON array of numbers, or a text of numbers between commas; what does not parse is 0.
std::vector<float> ReadWeights(const Json& json) {
    std::vector<float> weights;
    if (json.IsArray()) {
        for (const Json& item : json.Items())
            weights.push_back(item.TryFloat());
    } else if (json.IsString() && !IsBlank(json.TryString())) {
        // A part that does not parse still takes its place, because the index is the drop group:
        // "5, x, 2" gives 5, 0, 2.
        for (const std::string_view part : Split(json.TryString(), ','))
            weights.push_back(ParseFloat(Trim(part)).value_or(0));
    }
    return weights;
}

Json WeightsJson(const std::vector<float>& weights) {
    Json array = Json::Array();
    for (const float weight : weights)
        array.Add(Json(static_cast<double>(weight)));
    return array;
}

} // namespace

float CollectibleItemInfo::GetWeight(int group) const {
    // A group without a weight of its own gets 0, which gives the piece no share in a weighted
    // draw.
    if (group < 0 || group >= static_cast<int>(WeightByGroup.size()))
        return 0;
    const float weight = WeightByGroup[group];
    // A 0 in either threshold turns off both reductions.
    if (Max1At == 0 || Max2At == 0)
        return weight;
    // The second threshold is tested first, since a count that reaches it normally passes the
    // first as well. With weight 40, Max1At 3 and Max2At 6, owning 2 copies gives 40, 3 copies
    // give 8 and 6 copies give 4.
    if (CurrentlyOwn >= Max2At)
        return weight / MaxCoefficient2;
    if (CurrentlyOwn >= Max1At)
        return weight / MaxCoefficient1;
    return weight;
}

CollectibleData::CollectibleData() {
    // Indexing the map creates the empty list, so all five rarities exist before anything is read.
    for (const CollectibleRarityType rarity : Rarities)
        ItemsByRarity[rarity];
}

// If several rarities list the piece, the first in the order of Rarities wins.
int CollectibleData::PieceRarity(int pieceId) const {
    const auto item = std::ranges::find(_allItems, pieceId, &CollectibleItemInfo::Piece);
    return item == _allItems.end() ? -1 : static_cast<int>(item->Type);
}

// Returns false and leaves the map as it was when the JSON is not an object; otherwise it replaces
// the former content.
bool CollectibleData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    const int collectibleId = json["CollectibleId"].TryInt();
    ID = collectibleId + 1;
    Name = json["Name"].TryString();
    Pieces = json["Pieces"].TryInt();
    UnlocksAt = json["UnlocksAt"].TryInt();
    _allItems.clear();
    const Json& rarity = json["Rarity"];
    for (const CollectibleRarityType type : Rarities) {
        std::vector<CollectibleItemInfo>& items = ItemsByRarity[type];
        // Cleared before the check below, so a rarity that the JSON lacks does not keep pieces
        // from an earlier read.
        items.clear();
        // The conditional yields a temporary, which the reference keeps alive until the end of
        // this pass.
        const Json& list = rarity.IsObject() ? rarity[ToString(type)] : Json();
        if (!list.IsArray())
            continue;
        for (const Json& piece : list.Items()) {
            CollectibleItemInfo item;
            item.CollectibleId = collectibleId;
            item.Type = type;
            item.Piece = piece["Piece"].TryInt();
            item.WeightByGroup = ReadWeights(piece["WeightsByGroup"]);
            item.Max1At = piece["Max1"].TryInt();
            item.Max2At = piece["Max2"].TryInt();
            // The album key and the unlock chapter are copied from the map into each piece, so
            // ToJson need not write them per piece.
            item.UnlocksAt = UnlocksAt;
            items.push_back(std::move(item));
        }
        _allItems.insert(_allItems.end(), items.begin(), items.end());
    }
    return true;
}

// CurrentlyOwn is left out, so a map that is written and read again starts with 0 owned copies.
Json CollectibleData::ToJson() const {
    Json rarity = Json::Object();
    for (const auto& [type, items] : ItemsByRarity) {
        Json list = Json::Array();
        for (const CollectibleItemInfo& item : items)
            list.Add(Json::Object({{"Piece", item.Piece},
                                   {"WeightsByGroup", WeightsJson(item.WeightByGroup)},
                                   {"Max1", item.Max1At},
                                   {"Max2", item.Max2At}}));
        rarity.Set(ToString(type), std::move(list));
    }
    return Json::Object({{"CollectibleId", AlbumKey()},
                         {"Name", Name},
                         {"Pieces", Pieces},
                         {"UnlocksAt", UnlocksAt},
                         {"Rarity", std::move(rarity)}});
}
