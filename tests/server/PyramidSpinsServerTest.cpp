#include "server/GameServer.h"

#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

/// A world's server, made with the tests' seed, and one player on it.
class SeededServer {
public:
    SeededServer() { Put("/api/profiles/", Json::Object({{"SerializedAt", 5}})); }

    /// The results of one batch of the pyramid machine's, asked for with that request number.
    std::string Spins(int64_t request) {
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
        return answer["Result"]["SpinData"]["Spins"].ToText();
    }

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
    late.Clock.Advance(TimeSpan::FromSeconds(37));
    const std::string first = early.Spins(5);
    ASSERT_NE(first, "null");
    EXPECT_EQ(late.Spins(91'234), first) << "a tap that comes a few frames later deals the same";
    const std::string second = early.Spins(6);
    EXPECT_NE(second, first) << "the next batch is drawn anew";
    EXPECT_EQ(late.Spins(7), second);
}

} // namespace
