#include "game/attack/screen/AltAttackController.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/CurrencyType.h"
#include "data/records/Victim.h"
#include "economy/IChapterProgress.h"
#include "game/attack/popups/AttackCongratsController.h"
#include "game/attack/slingshot/AttackHolderView.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class AttackScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Get<Library>().Get<GameStats>()->TotalSpins = 100;
        auto& config = *Get<Library>().Get<DynamicConfig>();
        config.AttackRaidValues = {{.Chapter = Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0),
                                    .AttackVictory = 1000,
                                    .AttackShielded = 300}};
        config.DoubleAttackCoef = 0;
        Device().Server().ForgetRequests();
    }

    AttackHolderView& Sling() { return Find<AttackHolderView>("Sling"); }

    /// Opens the screen and waits until the slingshot has targets.
    void OpenAttack(bool big) {
        Get<UiOrchestrator>().Open<AltAttackController>(big);
        ASSERT_TRUE(
            RunUntil([&] { return IsOpen(UiBlueprintType::AlAttackWindow) && !Sling().Targets().empty(); }, 20));
    }

    Vec2 FirstTarget() { return Sling().Targets().front().Position.XY(); }

    /// Taps the first target and waits for the landing.
    void Shoot() {
        const size_t launched = Events("attack-launched-ball").size();
        Tap(FirstTarget());
        ASSERT_TRUE(Sling().Launched());
        ASSERT_TRUE(RunUntil([&] { return Events("attack-launched-ball").size() > launched; }, 2));
    }

    size_t SmallSyncs() {
        size_t count = 0;
        for (const auto& request : Device().Server().Requests("GET", "/profiles"))
            count += request.Header("X-Spinner-RequestType") == "2";
        return count;
    }

    AltAttackController& Attack = Get<AltAttackController>();
};

TEST_F(AttackScreenTest, ASmallAttackPaysOneAndAHalfSecondsAfterItsBallHasLanded) {
    OpenAttack(false);
    const int64_t before = Balance(CurrencyType::Coins);
    Shoot();
    const float flight = Sling().FlyLength();
    Seconds(flight - AttackHolderView::LaunchDelay + 0.1f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before) << "landed, but the finish waits";
    Seconds(AltAttackController::SmallAttackFinish - 0.2f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before);
    Seconds(0.2f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 1000);
    ASSERT_EQ(Events("attack").size(), 1u);
    EXPECT_EQ(Events("attack")[0]["type"].TryString(), "single");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackCongrats); }, 3));
    ASSERT_TRUE(RunUntil([&] { return SmallSyncs() >= 1; }, 5));
    const auto puts = Device().Server().Requests("PUT", "/api/attack");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].BodyObject()["Loot"].TryInt(), 1000);
    EXPECT_EQ(Get<AttackCongratsController>().Shown().CongratsView.Amount, "1,000");

    // The claim hands back: the screen closes, and nothing more is paid.
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AlAttackWindow); }, 5));
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 1000);
    EXPECT_EQ(Device().Server().Requests("PUT", "/api/attack").size(), 1u);
}

} // namespace
