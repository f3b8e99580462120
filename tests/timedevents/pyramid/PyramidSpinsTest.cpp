/*
 * Drives the pyramid's spin provider against the test server and checks where its results come
 * from: a batch that the server makes, or a local one when requests keep failing. The provider is
 * polled with GetNext once a frame; with nothing left to deal it starts a request, and a later
 * frame picks up the answer. The tests then read the provider's batches, its current request and
 * the server's record of PUTs. That record is cleared first where requests are counted.
 */
#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "economy/kinds/SpinnerType.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "game/spinner/SpinBetService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <algorithm>

namespace {

constexpr const char* SpinsPath = "/spins/get_pyra_spins";

class PyramidSpinsTest : public GameTest {
protected:
    // The mission has to be set before a request goes out, since it is sent as StageIndex and
    // comes back as the batch's MissionIndex.
    PyramidSpinsTest() { Quest().MissionId = 1; }

    PyramidData& Quest() { return *Get<Library>().Get<PyramidData>(); }
    PyramidSpinProvider& Provider() { return Get<PyramidSpinProvider>(); }

    /// Asks once a frame, as the spinner's waiting routine does, until a result comes.
    std::optional<SpinResultBonus> Deal(int frames = 600) {
        // A result that is ready returns before a frame passes. After 600 empty frames the caller
        // gets nullopt, which its ASSERT_TRUE turns into a failure.
        for (int frame = 0; frame < frames; ++frame) {
            if (auto next = Provider().GetNext())
                return next;
            Frames(1);
        }
        return std::nullopt;
    }
};

TEST_F(PyramidSpinsTest, TheServerMakesABatchForTheMissionAndItIsDealtInOrder) {
    Device().Server().ForgetRequests();
    EXPECT_FALSE(Provider().GetNext()) << "the first attempt only asks";
    EXPECT_TRUE(Provider().IsLoading());
    // Asking again while the first request is still loading must not send another PUT.
    Provider().RequestSpins(true);
    EXPECT_EQ(Device().Server().Requests("PUT", SpinsPath).size(), 1u) << "never two in flight";

    const auto first = Deal();
    ASSERT_TRUE(first);
    const auto sent = Json::Parse(Device().Server().Requests("PUT", SpinsPath).front().Body);
    EXPECT_EQ(sent["Data"]["PlayerStageData"]["StageIndex"].TryInt(), 1);
    EXPECT_EQ(sent["Data"]["BetValue"].TryLong(), Get<PyramidService>().GetBetValue());
    EXPECT_EQ(sent["Data"]["Rewards"]["BonusRewards"].Items().size(), 8u);
    EXPECT_FALSE(sent["Data"]["ShouldFinish"].TryBool(true));

    // The rest of the batch comes without another request.
    const auto left = Provider().GetCurrentSpinGenData();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->MissionIndex, 1);
    // Counted once before dealing, because dealt results leave the batch. The loop takes exactly
    // this many, and the next GetNext finds nothing.
    const size_t remaining = left->Spins.size();
    for (size_t dealt = 0; dealt < remaining; ++dealt)
        ASSERT_TRUE(Provider().GetNext());
    EXPECT_FALSE(Provider().GetNext());
    // The empty GetNext just above sent the second PUT.
    EXPECT_EQ(Device().Server().Requests("PUT", SpinsPath).size(), 2u);
}

TEST_F(PyramidSpinsTest, FiveFailuresInARowGiveOneLocalBatchOfFive) {
    Device().Server().Disconnect(SpinsPath);
    // The fifth failure makes the batch, and starts the count again.
    int mostRetries = 0;
    std::optional<SpinResultBonus> first;
    for (int frame = 0; frame < 600 && !first; ++frame) {
        first = Provider().GetNext();
        // Read in each frame because the count is back at 0 once the first result arrives; the
        // highest value seen shows that it climbed to MaxRetries.
        mostRetries = std::max(mostRetries, Provider().Request().Retries);
        Frames(1);
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(mostRetries, PyramidSpinProvider::MaxRetries);
    EXPECT_EQ(Provider().Request().Retries, 0);
    ASSERT_EQ(Provider().Batches().size(), 1u);
    EXPECT_EQ(Provider().Batches().front().MissionIndex, 1);
    EXPECT_EQ(Provider().Batches().front().Spins.size(), 4u) << "five made, one dealt";
    EXPECT_EQ(first->BonusIndex, 0);
    EXPECT_LT(first->Result.GetCount(SpinResultType::BonusWheel), 3);
    EXPECT_EQ(first->Result.GetCount(SpinResultType::Mummy), 0);
}

TEST_F(PyramidSpinsTest, ASuccessBetweenFailuresStartsTheCountAgain) {
    Device().Server().Disconnect(SpinsPath);
    // Stops at three failures, two short of the five that make a local batch, so that the server
    // recovers in the middle of a count.
    for (int frame = 0; frame < 600 && Provider().Request().Retries < 3; ++frame) {
        Provider().GetNext();
        Frames(1);
    }
    ASSERT_EQ(Provider().Request().Retries, 3);
    Device().Server().Recover();
    ASSERT_TRUE(Deal());
    EXPECT_EQ(Provider().Request().Retries, 0);
    // One result has been dealt, so the batch was made with size() + 1 results. A local batch
    // would come to exactly 5 here.
    EXPECT_GT(Provider().Batches().front().Spins.size() + 1, 5u) << "the server's batch, not a local one";
}

TEST_F(PyramidSpinsTest, ALocalBatchPaysTheCardPrizesAtTheBetTruncated) {
    struct Case {
        int Mission;
        int BetIndex;
        int64_t Bet;
    };
    // Without a mission every bet is 1: a card triple of diamonds and one of each card then pay nothing.
    for (const Case& bet : {Case{999, 0, 1}, Case{1, 2, 500}}) {
        // The loop below checks every batch still held, so batches priced at the former bet have
        // to go first.
        Provider().Reset();
        Quest().MissionId = bet.Mission;
        Quest().SpinBetIndex = bet.BetIndex;
        ASSERT_EQ(Get<PyramidService>().GetBetValue(), bet.Bet);
        // Twenty batches of five give a hundred results to check for each bet.
        for (int batch = 0; batch < 20; ++batch)
            Provider().AddFakeSpins();
        for (const PyramidSpinData& batch : Provider().Batches()) {
            ASSERT_EQ(batch.Spins.size(), 5u);
            EXPECT_EQ(batch.MissionIndex, bet.Mission);
            for (const SpinResultBonus& spin : batch.Spins) {
                const SpinResult& reels = spin.Result;
                int64_t expected = 0;
                // Integer division drops the fraction. At a bet of 500, three spades pay 1000,
                // three diamonds 250 and one of each card 100; at a bet of 1 they pay 2, 0 and 0.
                // Other reels pay nothing.
                if (reels.GetCount(SpinResultType::Spade) == 3)
                    expected = 2 * bet.Bet;
                else if (reels.GetCount(SpinResultType::Diamond) == 3)
                    expected = bet.Bet / 2;
                else if (reels.GetCount(SpinResultType::Diamond) == 1 && reels.GetCount(SpinResultType::Heart) == 1 &&
                         reels.GetCount(SpinResultType::Spade) == 1)
                    expected = bet.Bet / 5;
                EXPECT_EQ(spin.CoinsEarned, expected) << spin.ToString();
                EXPECT_EQ(spin.BonusIndex, 0);
                EXPECT_LT(reels.GetCount(SpinResultType::BonusWheel), 3);
            }
        }
    }
}

TEST_F(PyramidSpinsTest, AnAnswerToAnEarlierRequestIsIgnored) {
    // The delay holds back the server's own answers, so that only those handed in below take
    // effect.
    Device().Server().Delay(1.0, SpinsPath);
    Provider().RequestSpins(true);
    const int stale = Provider().Request().ID;
    Provider().Reset();
    Provider().RequestSpins(true);
    EXPECT_NE(Provider().Request().ID, stale) << "even at the same tick";
    // An answer under the old ID must neither be stored nor end the loading of the newer request.
    Provider().OnRequestCompleted(PyramidResponse{.ID = stale, .SpinData = PyramidSpinData{1, {{}, {}}}});
    EXPECT_TRUE(Provider().Batches().empty());
    EXPECT_TRUE(Provider().IsLoading());
    // An empty answer is made up for at once.
    Provider().OnRequestCompleted(PyramidResponse{.ID = Provider().Request().ID});
    ASSERT_EQ(Provider().Batches().size(), 1u);
    // Five is the size of a local batch, made here without five failures.
    EXPECT_EQ(Provider().Batches().front().Spins.size(), 5u);
}

TEST_F(PyramidSpinsTest, ABetChangeDropsTheResultsPricedForTheOldBet) {
    Provider().AddFakeSpins();
    // With its answer dropped, the new request stays open, so no new batch can hide whether the
    // old one went.
    Device().Server().DropAnswers(SpinsPath);
    Device().Server().ForgetRequests();
    Get<SpinBetService>().UpdateBetIndex(SpinnerType::Pyramid, 2);
    EXPECT_EQ(Quest().SpinBetIndex, 2);
    EXPECT_TRUE(Provider().Batches().empty());
    EXPECT_TRUE(Provider().IsLoading());
    Frames(2);
    ASSERT_EQ(Device().Server().Requests("PUT", SpinsPath).size(), 1u);
    const auto sent = Json::Parse(Device().Server().Requests("PUT", SpinsPath).front().Body);
    // Index 2 is priced explicitly, which shows that the request carries the new bet and not the
    // one the dropped batch was made for.
    EXPECT_EQ(sent["Data"]["BetValue"].TryLong(), Get<PyramidService>().GetBetValue(2));
}

} // namespace
