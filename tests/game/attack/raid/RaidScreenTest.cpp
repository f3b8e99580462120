/*
 * Plays whole raids through the running game against a test server, from the start of a raid to
 * the claim that ends it. The fixture first pins the raid's value and the spin bet, so that a raid
 * is worth a known 500 coins. Each test then starts a raid through the service, picks a case with
 * a tap, waits for the congratulations and claims. The checks draw on the data the controller
 * shows, the coin balance, the windows that are open, logged events and signals, and the requests
 * the server received.
 */
#include "game/attack/raid/AltRaidController.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/currency/CurrencyType.h"
#include "data/records/UserData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/IChapterProgress.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/attack/AttackConfigs.h"
#include "game/attack/RaidService.h"
#include "game/attack/popups/RaidCongratsController.h"
#include "server/Backend.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

class RaidScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Configure();
    }

    // Takes chance out of the payout: with RaidMin equal to RaidMax the value is 100, and 100
    // times a spin bet of 5 gives the 500 coins that the tests expect. It has to run before
    // StartRaid.
    void Configure() {
        Get<Library>().Get<GameStats>()->TotalSpins = 100;
        Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::AttackRaidValues) = {
            {.Chapter = Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0),
             .RaidMax = 100,
             .RaidMin = 100}};
        auto& wallet = *Get<Library>().Get<Currencies>();
        // Walks up the bets until one is worth exactly 5. Nothing else ends the loop, so the bets
        // must include a 5.
        for (wallet.SpinBetIndex = 0; Get<CurrenciesEvents>().GetSpinBetValue(wallet.SpinBetIndex) != 5;)
            ++wallet.SpinBetIndex;
        // Requests made while the game started up must not enter the counts that the tests take
        // later.
        Device().Server().ForgetRequests();
    }

    // Goes through the service rather than opening the window directly. The ASSERT needs a
    // function that returns void, and when it fails it leaves this helper, not the calling test.
    void StartRaid() {
        Get<RaidService>().StartRaid(false);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AltRaid); }, 20));
    }

    bool Shows(std::string_view text) const {
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }

    /// The raid's ends that the machines hear, from now on.
    std::vector<RaidingSignal>& WatchEnds() {
        // Signals with Raiding set are dropped. The caller gets a reference to the member, so the
        // list it holds goes on growing as later raids end.
        Get<SignalBus>().Subscribe<RaidingSignal>(&_listener, [this](const RaidingSignal& signal) {
            if (!signal.Raiding)
                _ends.push_back(signal);
        });
        return _ends;
    }

    AltRaidController& Raid = Get<AltRaidController>();

private:
    Owner _listener;
    std::vector<RaidingSignal> _ends;
};

TEST_F(RaidScreenTest, TheRaidPaysAsItOpensAndTheFirstPickOpensTheCases) {
    const int64_t before = Balance(CurrencyType::Coins);
    StartRaid();
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 500);
    EXPECT_EQ(Raid.Shown().WinData.Win, 5);
    EXPECT_FALSE(Raid.Shown().WinData.Disabled);
    ASSERT_EQ(Raid.Shown().RaidCharacters.size(), 3u);
    EXPECT_FALSE(Events("raid-victim").empty());

    // Two quick picks: one counts. The first is one of the people shown beside the dealt victim.
    std::string victim;
    // The id comes from the server's own store, so the search below does not rest on the screen to
    // say who the dealt victim is.
    Device().Server().Change([&](server::Backend& backend) {
        victim = backend.Store.QueryOne("SELECT victim_id FROM victims")["victim_id"].TryString();
    });
    const auto& shown = Raid.Shown().RaidCharacters;
    const auto other =
        std::ranges::find_if(shown, [&](const auto& character) { return character.RaidUser.User->UserId() != victim; });
    ASSERT_NE(other, shown.end());
    // One index serves both the shown characters and the children of Characters, so the two must
    // stand in the same order.
    const size_t first = static_cast<size_t>(other - shown.begin());
    const auto picks = Find("Characters").Children();
    Tap(picks[first]->FindDeep("Select")->ScreenPosition());
    Frames(2);
    // The modulo keeps the second pick in range and different from the first: with three cases and
    // first = 2 it is (2 + 1) % 3 = 0.
    Tap(picks[(first + 1) % picks.size()]->FindDeep("Select")->ScreenPosition());
    Frames(2);
    int won = 0;
    for (const auto& character : shown) {
        won += character.CaseState == RaidCaseState::Won;
        if (character.CaseState == RaidCaseState::Won)
            EXPECT_EQ(character.Reward, "500");
    }
    EXPECT_EQ(won, 1);
    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/api/raid").empty(); }, 3));
    // The wait above is content with one request or more; the exact count rules out another one
    // from the ignored second pick.
    EXPECT_EQ(Device().Server().Requests("PUT", "/api/raid").size(), 1u);
    EXPECT_EQ(shown[first].CaseState, RaidCaseState::Won);
    // The server takes the raid, and the small sync that follows brings the next victim.
    const auto& exchanges = Device().Server().Exchanges();
    // The exchanges are searched here, not the requests, because the status of the answer is
    // needed too.
    const auto put = std::ranges::find_if(exchanges, [](const auto& exchange) {
        return exchange.Request.Method == "PUT" && exchange.Request.Path.starts_with("/api/raid");
    });
    ASSERT_NE(put, exchanges.end());
    EXPECT_EQ(put->Status, 200);
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::ranges::any_of(Device().Server().Requests("GET", "/profiles"), [](const auto& request) {
                return request.Header("X-Spinner-RequestType") == "2";
            });
        },
        5));
    EXPECT_EQ(Events("raid").size(), 1u);

    // Counted from here, the popup must still be closed 0.3 before the delay is over, and then has
    // 1 more to open.
    Seconds(AltRaidController::TIME_UNTIL_CONGRATS - 0.3f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::RaidCongrats));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RaidCongrats); }, 1));
    EXPECT_EQ(Get<RaidCongratsController>().Shown().CongratsView.Amount, "500");
    Seconds(CongratsControllerBase::StateUpdateDeltaTime + 0.1f);
    // The invitation shows one picture, the board game's dice only in its group.
    EXPECT_TRUE(Find("ShareRegular/InviteIcon/Default").IsActiveSelf());
    EXPECT_FALSE(Find("ShareRegular/InviteIcon/BoardGame").IsActiveSelf());

    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::RaidCongrats); }, 5));
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 500) << "paid once, on opening";
    EXPECT_FALSE(Get<Library>().Get<GameStats>()->RaidStarted);
}

} // namespace

namespace {

TEST_F(RaidScreenTest, TheClaimClosesTheScreenAndEndsTheRaidOnceInEveryGroup) {
    // The screen's canvas keeps its object active as it closes, so no disable hook tells of the end.
    const std::vector<RaidingSignal>& ends = WatchEnds();
    for (const std::vector<std::string>& groups :
         {std::vector<std::string>{}, std::vector<std::string>{"board_game"}}) {
        Get<Library>().Get<GameStats>()->TestGroups = groups;
        // The list keeps the ends of earlier rounds, so each round compares with its own starting
        // size: 0 in the first, 1 in the second.
        const size_t before = ends.size();
        StartRaid();
        // The header is hidden while the raid is open and has to be back once the raid has ended.
        EXPECT_FALSE(IsOpen(UiBlueprintType::Header));
        Tap(Find("Characters").Children().front()->FindDeep("Select")->ScreenPosition());
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RaidCongrats); }, 5));
        Tap("Claim");
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AltRaid); }, 3)) << groups.size();
        // Leaves time for a second end signal to arrive, which the exact count below would catch.
        Seconds(1);
        ASSERT_EQ(ends.size(), before + 1) << groups.size();
        EXPECT_EQ(ends.back().Type, TournamentActionType::Raid);
        EXPECT_TRUE(IsOpen(UiBlueprintType::Header)) << groups.size();
    }
}

TEST_F(RaidScreenTest, ASecondRaidPaysAndDealsAfreshOnTheScreenThatTheFirstLeft) {
    StartRaid();
    Tap(Find("Characters").Children().front()->FindDeep("Select")->ScreenPosition());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RaidCongrats); }, 5));
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::RaidCongrats); }, 5));
    // As the board game's group closes it; its canvas keeps the screen's object for the next raid.
    Get<UiOrchestrator>().Close<AltRaidController>();
    Seconds(1);

    // Taken anew after the first raid has paid, so that the 500 checked next belongs to the second
    // raid alone.
    const int64_t before = Balance(CurrencyType::Coins);
    StartRaid();
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 500);
    ASSERT_EQ(Raid.Shown().RaidCharacters.size(), 3u);
    // The first raid left a won case behind, so a screen that kept its old state would fail here.
    for (const auto& character : Raid.Shown().RaidCharacters)
        EXPECT_EQ(character.CaseState, RaidCaseState::Closed);
}

} // namespace
