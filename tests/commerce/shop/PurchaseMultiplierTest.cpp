/*
 * Checks the wheel that multiplies a pack the player has just bought. The window opens with the
 * details of that purchase, and each successful signal then takes the next result row, grants the
 * extra goods and advances the saved RewardIndex. The window must be open before the signals are
 * fired, since the pack comes from its parameter.
 */
#include "commerce/multiplier/PurchaseMultiplierResult.h"
#include "commerce/purchases/IAPTransactionDetails.h"
#include "data/Library.h"
#include "data/profile/PurchaseMultiplierSpin.h"
#include "engine/di/SignalBus.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class PurchaseMultiplierTest : public GameTest {
protected:
    /// Opens the wheel after a pack of coins, with the sectors {2, 3, 5, 10} and results 2, 0, 3.
    void OpenAfterCoins(int64_t coins) {
        Get<PurchaseMultiplierSettings>().Multipliers = {2, 3, 5, 10};
        Get<Library>().Clear<PurchaseMultiplierResult>();
        // A result is an index into the sectors, not a multiplier: 2, 0 and 3 stand for times 5, 2
        // and 10.
        for (const int result : {2, 0, 3})
            Get<Library>().Add(std::make_shared<PurchaseMultiplierResult>(PurchaseMultiplierResult{0, result}));
        IAPTransactionDetails purchase{.Received = {{PlayerCurrency::Coins(coins)}}};
        purchase.AdditionalData.Index = 1;
        purchase.StorePurchase.ProductInfo.ProductID = "coins01";
        Get<UiOrchestrator>().Open(UiBlueprintType::PurchaseMultiplier, purchase);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PurchaseMultiplier); }, 3));
    }
    int RewardIndex() const { return Get<Library>().Get<PurchaseMultiplierSpin>()->RewardIndex; }
};

TEST_F(PurchaseMultiplierTest, EachBoughtSpinTakesTheNextRowAndGrantsThePackAgain) {
    // Before the first spin the index is -1, so that the first step leads to row 0.
    ASSERT_EQ(RewardIndex(), -1);
    OpenAfterCoins(1000);
    const int64_t coins = Balance(CurrencyType::Coins);
    // A new profile's first spin takes the first row: sector 2, the multiplier 5, four more packs.
    Get<SignalBus>().Fire(PurchaseMultiplierSignal{true});
    EXPECT_EQ(RewardIndex(), 0);
    // The pack itself was already paid out, so times 5 adds only 1000 * (5 - 1) = 4000.
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 4000);
    Frames(2);
    EXPECT_TRUE(IsOpen(UiBlueprintType::PurchaseMultiplier));

    // A failed purchase spins nothing; the rows go on in turn and start again.
    Get<SignalBus>().Fire(PurchaseMultiplierSignal{false});
    EXPECT_EQ(RewardIndex(), 0);
    // Row 1 is times 2 and adds 1000, row 2 is times 10 and adds 9000, and then row 0 comes again
    // with 4000.
    for (const int64_t extra : {1000, 9000, 4000}) {
        const int64_t before = Balance(CurrencyType::Coins);
        Get<SignalBus>().Fire(PurchaseMultiplierSignal{true});
        EXPECT_EQ(Balance(CurrencyType::Coins), before + extra);
    }
    // The index keeps counting past the last row: 3 stands for row 0 of the three.
    EXPECT_EQ(RewardIndex(), 3);
}

TEST_F(PurchaseMultiplierTest, AnyOtherParameterClosesTheWheel) {
    // The window expects purchase details. With a plain currency it has no pack to multiply and
    // closes by itself.
    Get<UiOrchestrator>().Open(UiBlueprintType::PurchaseMultiplier, PlayerCurrency::Coins(5));
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::PurchaseMultiplier));
}

} // namespace
