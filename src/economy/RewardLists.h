#pragma once

#include "data/currency/PlayerCurrency.h"

#include <string_view>
#include <vector>

class Json;

/// Rewards as the server writes them in event data: [{"Type": 1, "Amount": 500}, ...].
namespace RewardLists {

struct Filter {
    /// Leaves out entries whose type reads as 0.
    bool NeedsType = false;
    /// Leaves out entries whose amount is 0 or less.
    bool NeedsAmount = false;
};

/// Anything but an array gives an empty list. Missing numbers read as 0; an "ID" is kept.
std::vector<PlayerCurrency> Read(const Json& list, Filter filter = {}, std::string_view amountKey = "Amount");

} // namespace RewardLists
