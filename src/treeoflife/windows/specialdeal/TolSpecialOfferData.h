#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/system/DateTime.h"

#include <string>
#include <vector>

class Json;

/// A store product that the tree of life would offer once enough fields were collected. No table holds one.
struct TolSpecialOfferData {
    int ID = 0;
    std::string ProductId;
    std::string Title;
    std::string Subtitle;
    DateTime ValidUntil;
    std::vector<PlayerCurrency> OrderedItems;

    TimeSpan TimeLeft() const;
    bool IsActive() const;
    /// Reads the keys "ProductId", "Title", "Subtitle", "ValidUntil" (Unix seconds) and "OrderedItems".
    static TolSpecialOfferData Read(const Json& json);
};
