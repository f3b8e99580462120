/*
 * Two commands that turn the words of a line into something the game would otherwise reach only
 * through play or the server. One looks up a window and an action by name and opens the window
 * with that action through the orchestrator. The other builds an offer as JSON and adds it to the
 * server's handout. Both look their names up before they change the game or the server.
 */
#include "commerce/actions/GameAction.h"
#include "commerce/offers/SpecialOfferData.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <map>

SCENARIO_COMMAND("open-out-of WINDOW ACTION") {
    static const std::map<std::string, GameAction, std::less<>> Actions{
        {"spin", GameAction::Spinner::Spin()},     {"coin", GameAction::Spinner::Coin()},
        {"shield", GameAction::Shield::OpenUI()},  {"golden", GameAction::Puzzles::UseGolden()},
        {"wanted", GameAction::Wanted::Mark()},    {"tornado", GameAction::Tol::TornadoRefresh()},
        {"speedup", GameAction::Tol::CarSpeedup()}};
    const auto window = ParseEnum<UiBlueprintType>(line.Text(0));
    const auto action = Actions.find(line.Text(1));
    if (!window || action == Actions.end())
        Fail("there is no such window or action");
    scenario.Get<UiOrchestrator>().Open(*window, action->second);
    scenario.Seconds(1);
}

/// An offer of the server's list from the next sync on, as "VisualCoef" and "OldPriceCoef" 2, with goods such as
/// `HardCurrency:500`.
SCENARIO_COMMAND("server-offer IDENTIFIER DISPLAY PRODUCT TITLE DAYS LIMIT GOOD ...") {
    Json items = Json::Array();
    // Words 0 to 5 are the fixed fields, so goods begin at 6; a line without goods leaves the list
    // empty.
    for (size_t i = 6; i < line.Count(); ++i) {
        const auto parts = Split(line.Text(i), ':');
        // The size is tested first, so that parts[1] is not read from a word without a colon.
        const auto type = parts.size() == 2 ? ParseEnum<CurrencyType>(parts[0]) : std::nullopt;
        const auto amount = parts.size() == 2 ? ParseLong(parts[1]) : std::nullopt;
        if (!type || !amount)
            Fail("a good is written CURRENCY:AMOUNT");
        // The amount goes out a thousandfold: `HardCurrency:500` becomes 500000.
        items.Add(Json::Object({{"Type", static_cast<int>(*type)}, {"Amount", *amount * 1000}}));
    }
    const auto display = ParseEnum<SpecialOfferData::DisplayType>(line.Text(1));
    if (!display)
        Fail("there is no such display type");
    Json tier = Json::Object({{"ProductId", Json("co.nodaworks.glintpair." + line.Text(2))},
                              {"MaxPurchases", line.Integer(5)},
                              {"VisualCoef", 2},
                              {"OldPriceCoef", 2}});
    tier.Set("Items", std::move(items));
    Json offer = Json::Object({{"Identifier", line.Integer(0)},
                               {"Title", line.Text(3)},
                               {"Theme", "SpecialOfferBG3"},
                               {"DisplayType", static_cast<int>(*display)},
                               {"DaysLeft", line.Integer(4)}});
    // The offer is put together from the inside out, and each finished piece is moved into the
    // next, so items and tier must not be read afterwards.
    offer.Set("Tiers", Json::Array({std::move(tier)}));
    scenario.Device().Server().Handout("SpecialOffers").Add(std::move(offer));
}
