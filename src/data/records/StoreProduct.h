#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// A product of the store. The table gives its id; the rest is known once the store has answered.
struct StoreProduct {
    std::string productName;
    /// The short id, without the game's prefix.
    std::string ProductID;
    std::string localizedPriceString;
    double price = 0;
    std::string isoCurrencyCode;
    int ID = 0;

    void Map(JsonMapper& m);
};

/// The last known prices, to show while the store is not ready.
struct StoreProductHistory {
    std::vector<StoreProduct> Products;

    void Map(JsonMapper& m);
};
