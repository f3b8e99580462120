#pragma once

class JsonMapper;

/// The weight of one good in the requirements of one trade slot.
struct TolExchangeOrderData {
    int ID = 0;
    /// The trade slot, 0 to 2.
    int OrderRow = 0;
    /// A `TolResources` value.
    int Resource = 0;
    int Weight = 0;

    bool operator==(const TolExchangeOrderData&) const = default;
    void Map(JsonMapper& m);
};
