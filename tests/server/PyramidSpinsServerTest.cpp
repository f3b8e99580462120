/*
 * Asks a server made with a fixed seed for batches of pyramid spins, and checks that the draw can
 * be repeated and that the wins are priced right. SeededServer hides the requests: its constructor
 * uploads a profile, Batch sends the odds and pays and returns the spins, and SetCoinReducer
 * changes the server's configuration before a batch is asked for.
 */
#include "server/GameServer.h"

#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

/// A world's server, made with the tests' seed, and one player on it.
class SeededServer {
public:
    // The profile comes first, under the same device id that Batch later uses.
    SeededServer() { Put("/api/profiles/", Json::Object({{"SerializedAt", 5}})); }

    /// The results of one batch of the pyramid machine's, asked for with that request number.
    std::string Spins(int64_t request) { return Batch(request).ToText(); }

    Json Batch(int64_t request) {
        const Json odds = Json::Object({{"Mummy1", 1},
                                        {"Hearts3", 1},
                                        {"BonusWheel", 1},
                                        {"Empty", 1},
                                        {"Steps", 10},
                                        {"Bonus", Json::Array({1, 1, 1, 1, 1, 1, 1, 1})}});
        const Json pays =
            Json::Object({{"Mummy1", 2}, {"Hearts3", 5}, {"BonusRewards", Json::Array({1, 2, 3, 4, 5, 6, 7, 8})}});
        const Json data = Json::Object({{"BetValue", 100},
                                        {"StageConfig", Json::Object({{"StageIndex", 1}, {"Probabilities", odds}})},
                                        {"Rewards", pays}});
        const Json answer = Put("/api/spins/get_pyra_spins/", Json::Object({{"ID", request}, {"Data", data}}));
        return answer["Result"]["SpinData"]["Spins"];
    }

    /// The game's divisor of coins, as the server hands it out.
    void SetCoinReducer(int reducer) { Server.Current().Data.Edit("DynamicConfig").Set("CoinReducerAmount", reducer); }

    // Public so that a test can move the time, and declared before Server, whose constructor takes
    // it.
    VirtualClock Clock;

private:
    Json Put(std::string path, const Json& body) {
        return Json::Parse(Server.Handle({"PUT", std::move(path), {{"x-spinner-mpid", "phone"}}, body.ToText()}).Body);
    }

    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST(PyramidSpinsServer, ASeededServerDealsEachBatchAlikeWhateverTheMomentAndTheRequest) {
    SeededServer early;
    SeededServer late;
    // The two servers differ by 37 seconds and by request number, 5 against 91234, and still must
    // deal the same. What counts is how many batches a server has dealt before.
    late.Clock.Advance(TimeSpan::FromSeconds(37));
    const std::string first = early.Spins(5);
    // Without this, two answers that both lack spins would compare equal and the test would pass
    // on nothing.
    ASSERT_NE(first, "null");
    EXPECT_EQ(late.Spins(91'234), first) << "a tap that comes a few frames later deals the same";
    const std::string second = early.Spins(6);
    EXPECT_NE(second, first) << "the next batch is drawn anew";
    EXPECT_EQ(late.Spins(7), second);
}

TEST(PyramidSpinsServer, ANormalWinIsPricedForTheGamesReductionAndTheBonusWheelAtTheWalletsScale) {
    // Mummy1 pays twice the bet of 100, three hearts five times; the wheel's sectors pay 1 to 8 times.
    for (const int reducer : {0, 1000, 10, 1}) {
        SeededServer server;
        if (reducer != 0)
            server.SetCoinReducer(reducer);
        // A reducer of 0 leaves the configuration untouched, and the expected scale is then 1000,
        // the same as when 1000 is set.
        const int64_t scale = reducer == 0 ? 1000 : reducer;
        SCOPED_TRACE(reducer);
        int wins = 0;
        int wheels = 0;
        const Json batch = server.Batch(5);
        for (const Json& spin : batch.Items()) {
            const Json& reels = spin["Result"];
            const int mummies = (reels["First"].TryLong(0) == 17) + (reels["Second"].TryLong(0) == 17) +
                                (reels["Third"].TryLong(0) == 17);
            const bool hearts =
                reels["First"].TryLong(0) == 15 && reels["Second"].TryLong(0) == 15 && reels["Third"].TryLong(0) == 15;
            const bool wheel =
                reels["First"].TryLong(0) == 19 && reels["Second"].TryLong(0) == 19 && reels["Third"].TryLong(0) == 19;
            // The fallback of -1 makes a spin without CoinsEarned fail even where 0 is expected.
            const int64_t coins = spin["CoinsEarned"].TryLong(-1);
            // With a reducer of 10, one mummy pays 2 * 100 * 10 = 2000 and three hearts 5 * 100 *
            // 10 = 5000. A wheel that stops at BonusIndex 3 pays (3 + 1) * 100 = 400 whatever the
            // reducer is.
            if (mummies == 1)
                EXPECT_EQ(coins, 200 * scale) << "a reduction brings it back to the win at the bet";
            else if (hearts)
                EXPECT_EQ(coins, 500 * scale);
            else if (wheel)
                EXPECT_EQ(coins, (spin["BonusIndex"].TryLong(0) + 1) * 100) << "paid as it comes";
            else
                EXPECT_EQ(coins, 0);
            wins += mummies == 1 || hearts;
            wheels += wheel;
        }
        // A batch without wins or wheels would meet the checks above without testing the prices.
        EXPECT_GT(wins, 0);
        EXPECT_GT(wheels, 0);
    }
}

} // namespace
