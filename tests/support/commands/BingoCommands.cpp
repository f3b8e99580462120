/*
 * Sets up and checks the player's bingo record by working directly on the cached record in the
 * library. The settings supply the item group of the current card, and its order and size decide
 * what a full set is and which expected count belongs to which item. The last command polls until
 * points of the mates have arrived and both counters of earned numbers are back at zero.
 */
#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "engine/base/Format.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/bingo/BingoRecords.h"
#include "tests/support/Scenario.h"

#include <algorithm>

// The team bingo.

SCENARIO_COMMAND("bingo-leftovers GROUP ID AMOUNT ...") {
    const auto cache = scenario.Get<Library>().Get<BingoEventCache>();
    if (!cache)
        Fail("the player has no bingo record");
    cache->PayoutItemGroupId = static_cast<int>(line.Integer(0));
    cache->PayoutItems.clear();
    // Words after the group are read in pairs: `7 1 5 2 3` gives group 7 five of item 1 and three
    // of item 2. An ID without an amount at the end is ignored.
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

SCENARIO_COMMAND("expect-bingo-items COUNT ...") {
    const auto cache = scenario.Get<Library>().Get<BingoEventCache>();
    std::vector<BingoItem> group;
    if (!cache || !scenario.Get<BingoEventSettings>().GetItemGroupById(cache->ItemGroupId, group))
        Fail("the player has no bingo card");
    std::string held;
    // With a wrong number of counts this is false from the start, so the `&&` below never reads a
    // word beyond the line, while the loop still gathers the held counts for the message.
    bool same = group.size() == line.Count();
    for (size_t index = 0; index < group.size(); ++index) {
        const auto item = std::ranges::find(cache->Items, group[index].ID, &SimpleBingoItem::Id);
        const int count = item == cache->Items.end() ? 0 : item->Amount;
        held += Format("{}{}", index ? " " : "", count);
        same = same && count == line.Integer(index);
    }
    if (!same)
        Fail("the player holds {}", held);
}

SCENARIO_COMMAND("wait-mates-numbers [SECONDS]") {
    // The numbers that a mate's points give land one by one, several seconds apart, and the last only after the
    // intervals of them all: a fixed wait would race the slowest of them.
    const std::string me = scenario.Get<Library>().Get<MeUserData>()->UserId();
    scenario.Await(
        [&] {
            const auto cache = scenario.Get<Library>().Get<BingoEventCache>();
            const BingoEventProgressData* progress = scenario.Get<BingoEventService>().Progress();
            // Another player's points must be seen first, since the counters can also be zero
            // before any have arrived.
            const bool heard = progress && std::ranges::any_of(progress->Contributors, [&](const auto& contributor) {
                                   return contributor.first != me && contributor.second > 0;
                               });
            return heard && cache && cache->NumbersEarnedOnline == 0 && cache->NumbersEarnedOffline == 0;
        },
        "the numbers of the mates' points", line.Decimal(0, Scenario::DefaultTimeout));
}
