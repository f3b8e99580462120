#include "engine/base/Format.h"
#include "engine/system/Random.h"
#include "server/Feature.h"
#include "server/Players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace server {
namespace {

// The pyramid machine's results. The game sends the player's mission, its odds, the bet and the pay table, and the
// server makes a batch of results from them; each pays its prize at that bet. A normal win is priced at the large
// scale of coins, as the game reduces it to the wallet's by the player's "CoinReducerAmount"; the bonus wheel's coins
// are paid as they come, so they are priced at the wallet's scale.

enum Symbol : int { Diamond = 14, Heart = 15, Spade = 16, Mummy = 17, Cleo = 18, BonusWheel = 19 };

/// What a batch holds when the odds name no number of steps.
constexpr int DefaultBatch = 10;
constexpr int MostBatch = 50;
constexpr int64_t MostBet = int64_t{1} << 40;
constexpr int WheelSectors = 8;

/// The outcomes that the odds weigh, in the order of their keys.
constexpr std::array<const char*, 10> Outcomes{"Mummy3",     "Cleo3",   "Mummy2",    "Mummy1",
                                               "Spades3",    "Hearts3", "Diamonds3", "DiamondHeartSpade",
                                               "BonusWheel", "Empty"};

/// How many batches each player was dealt, counted only by a seeded server.
constexpr const char* PyramidTables = R"(
    CREATE TABLE IF NOT EXISTS pyramid_batches (
        user_id TEXT PRIMARY KEY,
        made INTEGER NOT NULL);)";

/// Dice of the pyramid's own, so that the world's draws stay: seeded by the player, the moment and the request, or on
/// a seeded server by its seed and the player's batches so far, which do not hang on when a request happens to come.
Random DiceFor(Backend& backend, std::string_view player, int64_t request) {
    uint64_t seed = 0x9e3779b97f4a7c15ull;
    if (backend.Seed) {
        backend.Store.Query(R"(INSERT INTO pyramid_batches (user_id, made) VALUES (?, 1)
            ON CONFLICT (user_id) DO UPDATE SET made = made + 1)",
                            {std::string(player)});
        const int64_t made =
            backend.Store.QueryOne("SELECT made FROM pyramid_batches WHERE user_id = ?", {std::string(player)})["made"]
                .TryLong();
        seed ^= *backend.Seed ^ (static_cast<uint64_t>(made) << 17);
    } else
        seed ^= static_cast<uint64_t>(backend.Now) ^ (static_cast<uint64_t>(request) << 17);
    for (const char letter : player)
        seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
    return Random(seed);
}

double Weight(const Json& value) {
    const double weight = value.TryDouble(0);
    return std::isfinite(weight) && weight > 0 ? weight : 0;
}

/// An index drawn by the weights; the last when they sum to nothing.
int Draw(Random& dice, const std::vector<double>& weights) {
    double total = 0;
    for (const double weight : weights)
        total += weight;
    if (total <= 0)
        return static_cast<int>(weights.size()) - 1;
    double roll = dice.Range(0.0f, 1.0f) * total;
    for (size_t index = 0; index < weights.size(); ++index) {
        if (roll < weights[index])
            return static_cast<int>(index);
        roll -= weights[index];
    }
    return static_cast<int>(weights.size()) - 1;
}

void Shuffle(Random& dice, std::array<int, 3>& reels) {
    for (int position = 0; position < 3; ++position)
        std::swap(reels[position], reels[dice.Range(0, 3)]);
}

/// Reels that pay nothing: no mummy, no triple, and not one of each card.
std::array<int, 3> Blank(Random& dice) {
    constexpr std::array<int, 5> symbols{Diamond, Heart, Spade, Cleo, BonusWheel};
    while (true) {
        std::array<int, 3> reels{symbols[dice.Range(0, 5)], symbols[dice.Range(0, 5)], symbols[dice.Range(0, 5)]};
        std::array<int, 3> sorted = reels;
        std::ranges::sort(sorted);
        const bool triple = reels[0] == reels[1] && reels[1] == reels[2];
        const bool cards = sorted == std::array<int, 3>{Diamond, Heart, Spade};
        if (!triple && !cards)
            return reels;
    }
}

/// Reels with `mummies` mummies and others that make no prize of their own.
std::array<int, 3> WithMummies(Random& dice, int mummies) {
    std::array<int, 3> reels = Blank(dice);
    for (int reel = 0; reel < mummies; ++reel)
        reels[reel] = Mummy;
    Shuffle(dice, reels);
    return reels;
}

Json Result(const std::array<int, 3>& reels, int bonusIndex, int64_t coins) {
    return Json::Object({{"Result", Json::Object({{"First", reels[0]}, {"Second", reels[1]}, {"Third", reels[2]}})},
                         {"BonusIndex", bonusIndex},
                         {"CoinsEarned", coins}});
}

/// The most that one result pays, well inside what the game's counters hold.
constexpr double MostPay = 1e15;

/// A win of the bet at that multiplier, in the wallet's coins.
int64_t Pay(double multiplier, int64_t bet) {
    if (!std::isfinite(multiplier) || multiplier <= 0)
        return 0;
    return static_cast<int64_t>(std::min(multiplier * static_cast<double>(bet), MostPay));
}

/// What the game divides a normal win by: the player's "CoinReducerAmount", 1000 when it is missing or 0.
int64_t CoinReducer(Backend& backend, const Player& player) {
    const int64_t reducer = backend.Data.Get("DynamicConfig", player.Groups)["CoinReducerAmount"].TryLong(0);
    return reducer == 0 ? 1000 : std::clamp<int64_t>(reducer, 1, std::numeric_limits<int32_t>::max());
}

/// A normal win at the large scale, which the game's reduction brings back to `coins` whole.
int64_t Priced(int64_t coins, int64_t reducer) {
    return std::min(coins, std::numeric_limits<int64_t>::max() / reducer) * reducer;
}

Answer PyramidSpins(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json body = request.BodyObject();
    const Json& data = body["Data"];
    const int64_t bet = data["BetValue"].TryLong(0);
    if (bet < 1 || bet > MostBet)
        throw Refusal(400, Format("The bet lies between 1 and {}", MostBet));
    const Json& odds = data["StageConfig"]["Probabilities"];
    const Json& pays = data["Rewards"];
    std::vector<double> weights;
    for (const char* outcome : Outcomes)
        weights.push_back(Weight(odds[outcome]));
    std::vector<double> sectors(WheelSectors, 0);
    std::vector<int64_t> multipliers(WheelSectors, 0);
    int sector = 0;
    for (const Json& weight : odds["Bonus"].Items())
        if (sector < WheelSectors)
            sectors[sector++] = Weight(weight);
    sector = 0;
    for (const Json& multiplier : pays["BonusRewards"].Items())
        if (sector < WheelSectors)
            multipliers[sector++] = std::clamp<int64_t>(multiplier.TryLong(0), 0, 1000);
    const int64_t steps = odds["Steps"].TryLong(0);
    const int count = steps > 0 ? static_cast<int>(std::min<int64_t>(steps * 2, MostBatch)) : DefaultBatch;

    const int64_t reducer = CoinReducer(backend, player);
    Random dice = DiceFor(backend, player.UserId, body["ID"].TryLong(0));
    Json spins = Json::Array();
    for (int made = 0; made < count; ++made) {
        const std::string outcome = Outcomes[Draw(dice, weights)];
        const int64_t coins =
            outcome == "Empty" || outcome == "BonusWheel" ? 0 : Priced(Pay(pays[outcome].TryDouble(0), bet), reducer);
        if (outcome == "Mummy3")
            spins.Add(Result({Mummy, Mummy, Mummy}, 0, coins));
        else if (outcome == "Cleo3")
            spins.Add(Result({Cleo, Cleo, Cleo}, 0, coins));
        else if (outcome == "Mummy2")
            spins.Add(Result(WithMummies(dice, 2), 0, coins));
        else if (outcome == "Mummy1")
            spins.Add(Result(WithMummies(dice, 1), 0, coins));
        else if (outcome == "Spades3")
            spins.Add(Result({Spade, Spade, Spade}, 0, coins));
        else if (outcome == "Hearts3")
            spins.Add(Result({Heart, Heart, Heart}, 0, coins));
        else if (outcome == "Diamonds3")
            spins.Add(Result({Diamond, Diamond, Diamond}, 0, coins));
        else if (outcome == "DiamondHeartSpade") {
            std::array<int, 3> reels{Diamond, Heart, Spade};
            Shuffle(dice, reels);
            spins.Add(Result(reels, 0, coins));
        } else if (outcome == "BonusWheel") {
            const int index = std::max(0, Draw(dice, sectors));
            spins.Add(Result({BonusWheel, BonusWheel, BonusWheel}, index, multipliers[index] * bet));
        } else
            spins.Add(Result(Blank(dice), 0, 0));
    }
    const int64_t mission = data["StageConfig"]["StageIndex"].TryLong(0);
    return Answer::Success(
        Json::Object({{"ID", body["ID"].TryLong(0)},
                      {"SpinData", Json::Object({{"MissionIndex", mission}, {"Spins", std::move(spins)}})}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Tables = PyramidTables, .Routes = {{"PUT", "/api/spins/get_pyra_spins/", PyramidSpins}});

} // namespace server
