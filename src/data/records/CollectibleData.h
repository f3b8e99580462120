#pragma once

#include "data/kinds/CollectibleRarityType.h"

#include <map>
#include <string>
#include <vector>

class Json;

/// An entry of a weighted draw. The range is written by each draw.
struct GenericDropItem {
    float ProbabilityPercent = 0;
    float ProbabilityRangeFrom = 0;
    float ProbabilityRangeTo = 0;

    virtual ~GenericDropItem() = default;
    virtual float GetWeight(int group) const = 0;
};

/// One piece of one puzzle map, as an entry of the drop table.
struct CollectibleItemInfo : GenericDropItem {
    static constexpr float MaxCoefficient1 = 5;
    static constexpr float MaxCoefficient2 = 10;

    /// The map's album key.
    int CollectibleId = 0;
    CollectibleRarityType Type = CollectibleRarityType::Common;
    int Piece = 0;
    /// Indexed by the player's drop group.
    std::vector<float> WeightByGroup;
    /// Owned copies from which the weight is divided by `MaxCoefficient1`.
    int Max1At = 0;
    /// Owned copies from which the weight is divided by `MaxCoefficient2`.
    int Max2At = 0;
    /// Copies owned as last recorded by a drop of this piece; kept in memory only.
    int CurrentlyOwn = 0;
    int UnlocksAt = 0;

    float GetWeight(int group) const override;
};

/// One puzzle map of the album. Its `ID` is its album key + 1; its position in the table is the album key.
struct CollectibleData {
    int ID = 0;
    /// Text key of the map's title.
    std::string Name;
    int Pieces = 0;
    /// Always holds all five rarities.
    std::map<CollectibleRarityType, std::vector<CollectibleItemInfo>> ItemsByRarity;
    /// The chapter from which the map is unlocked.
    int UnlocksAt = 0;

    CollectibleData();

    int AlbumKey() const { return ID - 1; }
    const std::vector<CollectibleItemInfo>& AllItems() const { return _allItems; }
    std::vector<CollectibleItemInfo>& Items(CollectibleRarityType type) { return ItemsByRarity[type]; }
    /// The rarity of the piece, or -1 when no list holds it.
    int PieceRarity(int pieceId) const;

    Json ToJson() const;
    bool ReadJson(const Json& json);

private:
    std::vector<CollectibleItemInfo> _allItems;
};
