#pragma once

class JsonMapper;

/// One row of the weighted table that new fields are drawn from. An amount of 0 makes an empty field.
struct TolGoodsFieldData {
    int ID = 0;
    /// A `TolResources` value.
    int TolResource = 0;
    int Amount = 0;
    int Weight = 0;

    bool operator==(const TolGoodsFieldData&) const = default;
    void Map(JsonMapper& m);
};
