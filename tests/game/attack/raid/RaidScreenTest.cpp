#include "game/attack/raid/AltRaidController.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/currency/CurrencyType.h"
#include "economy/CurrenciesEvents.h"
#include "economy/IChapterProgress.h"
#include "game/attack/RaidService.h"
#include "game/attack/popups/RaidCongratsController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

namespace {

class RaidScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Get<Library>().Get<GameStats>()->TotalSpins = 100;
        Get<Library>().Get<DynamicConfig>()->AttackRaidValues = {
            {.Chapter = Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0),
             .RaidMax = 100,
             .RaidMin = 100}};
        auto& wallet = *Get<Library>().Get<Currencies>();
        for (wallet.SpinBetIndex = 0; Get<CurrenciesEvents>().GetSpinBetValue(wallet.SpinBetIndex) != 5;)
            ++wallet.SpinBetIndex;
        Device().Server().ForgetRequests();
    }

    void StartRaid() {
        Get<RaidService>().StartRaid(false);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AltRaid); }, 20));
    }

    AltRaidController& Raid = Get<AltRaidController>();
};

TEST_F(RaidScreenTest, TheRaidPaysAsItOpensAndTheFirstPickOpensTheCases) {
    const int64_t before = Balance(CurrencyType::Coins);
    StartRaid();
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 500);
    EXPECT_EQ(Raid.Shown().WinData.Win, 5);
    EXPECT_FALSE(Raid.Shown().WinData.Disabled);
    ASSERT_EQ(Raid.Shown().RaidCharacters.size(), 3u);
    EXPECT_FALSE(Events("raid-victim").empty());

    // Two quick picks: one counts.
    const auto picks = Find("Characters").Children();
    Tap(picks[0]->FindDeep("Select")->ScreenPosition());
    Frames(2);
    const auto& shown = Raid.Shown().RaidCharacters;
    Tap(picks[2]->FindDeep("Select")->ScreenPosition());
    Frames(2);
    int won = 0;
    for (const auto& character : shown) {
        won += character.CaseState == RaidCaseState::Won;
        if (character.CaseState == RaidCaseState::Won)
            EXPECT_EQ(character.Reward, "500");
    }
    EXPECT_EQ(won, 1);
    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/api/raid").empty(); }, 3));
    EXPECT_EQ(Device().Server().Requests("PUT", "/api/raid").size(), 1u);
    EXPECT_EQ(Events("raid").size(), 1u);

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
