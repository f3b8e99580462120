/*
 * Maps the prompt records to JSON and counts off ticket thresholds.
 */
#include "data/profile/PromptRecords.h"

#include "engine/json/JsonFields.h"

#include <algorithm>
#include <ranges>

void NewsletterData::Map(JsonMapper& m) {
    MAP_FIELDS(m, TimesSeen, Subscribed, Email, Enabled);
}

void RateUsData::Map(JsonMapper& m) {
    // The key is spelled this way in saved data; another spelling would not find the stored count.
    m("Curent", Current);
    m("Rated", Rated);
}

bool UseUpThresholds(std::span<const int> thresholds, int64_t tickets, int& used) {
    // Skips the used thresholds, then counts those reached. With 10, 50, 100, one used and 60
    // tickets, only 50 counts, and used becomes 2. A negative count is taken as 0, since drop
    // needs a non-negative number.
    const auto reached = std::ranges::count_if(thresholds | std::views::drop(std::max(used, 0)),
                                               [tickets](int threshold) { return tickets >= threshold; });
    used += static_cast<int>(reached);
    return reached > 0;
}
