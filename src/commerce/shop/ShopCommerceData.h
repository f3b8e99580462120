#pragma once

#include "commerce/shop/CommerceTarget.h"
#include "data/currency/PlayerCurrency.h"

#include <string>
#include <vector>

class JsonMapper;

/// A row of the shop table.
struct ShopCommerceData {
    /// Reads a row of the table's flat form, in which every value is a cell of its own.
    class Serializer;

    /// The store's product id. Empty for a row that is paid in the game's own currency.
    std::string Sku;
    CommerceTarget Target;
    PlayerCurrency Price;
    std::vector<PlayerCurrency> Product;
    /// A text key.
    std::string Title;

    void Map(JsonMapper& m);
};
