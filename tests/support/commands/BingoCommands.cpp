#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "social/teams/bingo/BingoRecords.h"
#include "tests/support/Scenario.h"

// The team bingo.

SCENARIO_COMMAND("bingo-leftovers GROUP ID AMOUNT ...") {
    const auto cache = scenario.Get<Library>().Get<BingoEventCache>();
    if (!cache)
        Fail("the player has no bingo record");
    cache->PayoutItemGroupId = static_cast<int>(line.Integer(0));
    cache->PayoutItems.clear();
    for (size_t i = 1; i + 1 < line.Count(); i += 2)
        cache->PayoutItems.emplace_back(static_cast<int>(line.Integer(i)), static_cast<int>(line.Integer(i + 1)));
}

SCENARIO_COMMAND("bingo-full-set") {
    const auto cache = scenario.Get<Library>().Get<BingoEventCache>();
    std::vector<BingoItem> group;
    if (!cache || !scenario.Get<BingoEventSettings>().GetItemGroupById(cache->ItemGroupId, group))
        Fail("the player has no bingo card");
    cache->Items.clear();
    for (const BingoItem& item : group)
        cache->Items.emplace_back(item.ID, 1);
}
