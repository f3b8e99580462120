/*
 * Fixes the symbols of the next spin, the coin amounts, the energy and the bet that the card game
 * works with, and reads back the dealer's status. Apart from the spin, which goes through the
 * dealer's test entry, the setters write straight into the objects that the library hands out.
 * These must be loaded first, and no signal is fired here to announce the change.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "engine/base/Parse.h"
#include "game/cards/CardsController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "tests/support/Scenario.h"

// The card dealer's deals, set as a test sets them.

SCENARIO_COMMAND("cards-next-spin SYMBOL SYMBOL SYMBOL") {
    SpinData spin;
    for (size_t i = 0; i < 3; ++i) {
        const auto symbol = ParseEnum<SpinResultType>(line.Text(i));
        if (!symbol)
            Fail("there is no such symbol");
        spin.Reels.push_back(*symbol);
    }
    scenario.Get<SlotSpinResultDealer>().SetTest(spin, true);
}

SCENARIO_COMMAND("cards-small-coins AMOUNT ...") {
    Library& data = scenario.Get<Library>();
    const auto upgrades = data.Get<Upgrades>();
    // The row is chosen by the player's village level. Without upgrades the key is -1, and the
    // check below decides.
    const auto row = data.Get<SpinRewardConstData>(upgrades ? upgrades->VillageLevel : -1, true);
    if (!row)
        Fail("there is no coin table");
    // The old amounts go first, so the row ends up with just those of the line, in their order.
    row->SCs.clear();
    for (size_t i = 0; i < line.Count(); ++i)
        row->SCs.push_back(static_cast<int>(line.Integer(i)));
}

SCENARIO_COMMAND("cards-energy AMOUNT") {
    const auto wallet = scenario.Get<Library>().Get<Currencies>();
    if (!wallet)
        Fail("there is no wallet");
    wallet->Energy = line.Integer(0);
}

SCENARIO_COMMAND("cards-bet INDEX") {
    const auto wallet = scenario.Get<Library>().Get<Currencies>();
    if (!wallet)
        Fail("there is no wallet");
    // This is the place in the list of bets, counted from zero, not the size of the bet.
    wallet->SpinBetIndex = static_cast<int>(line.Integer(0));
}

SCENARIO_COMMAND("expect-card-dealer STATUS") {
    const auto wanted = ParseEnum<CardDealerStatus>(line.Text(0));
    if (!wanted)
        Fail("{} is no state of the card dealer", line.Text(0));
    if (const CardDealerStatus status = scenario.Get<CardsController>().State().CardDealer.Status; status != *wanted)
        Fail("the card dealer is {}", ToString(status));
}
