/*
 * Opens the popup shown when bingo tokens run out, checks what it offers, and sends purchase
 * signals to see which of them closes it.
 */
#include "commerce/purchases/PurchaseSignals.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/outof/bingo/BingoOutOfTokensController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class BingoOutOfTokensTest : public GameTest {
protected:
    BingoOutOfTokensController& Popup() { return Get<BingoOutOfTokensController>(); }

    // The frames give the window time to open and fill its state before a test reads it.
    void Open() {
        Get<UiOrchestrator>().Open(UiBlueprintType::BingoOutOfTokens);
        Frames(5);
    }
};

TEST_F(BingoOutOfTokensTest, WithoutAnOfferTheShopsSecondTeamTokenPackIsSoldAndAPurchaseCloses) {
    Open();
    ASSERT_TRUE(IsOpen(UiBlueprintType::BingoOutOfTokens));
    const BingoOutOfTokensWindowViewData& state = Popup().State();
    EXPECT_FALSE(state.RegularView.Disabled);
    EXPECT_TRUE(state.OfferData.Disabled);
    EXPECT_EQ(state.ShopItemViewData->Currency, PlayerCurrency(CurrencyType::TeamToken, 15)) << "the second pack";

    Get<SignalBus>().Fire(PurchaseExecutedSignal{.Error = PurchaseError::FailedToBuy});
    Frames(2);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BingoOutOfTokens)) << "a failed purchase leaves it open";
    // A signal without an error stands for a purchase that worked. Thirty frames leave room for
    // the window to close, while the failed one before it must leave the window open.
    Get<SignalBus>().Fire(PurchaseExecutedSignal{});
    Frames(30);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BingoOutOfTokens));
}

} // namespace
