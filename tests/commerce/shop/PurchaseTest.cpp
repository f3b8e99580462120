/*
 * Takes purchases through the test store while clicks, the disk, the server or the game itself
 * fail at awkward moments. An order starts with PressBuy, is paid in the store, and is then
 * granted, saved, reported and confirmed over the next frames or at the next start. Throughout,
 * the goods must arrive exactly once for each payment, and the touch blocker must not outlive the
 * wait. Disk limits set by a test must be lifted before the game can save again.
 */
#include "commerce/purchases/PurchaseHandler.h"
#include "engine/di/SignalBus.h"
#include "tests/commerce/shop/ShopFixture.h"

#include <set>

namespace {

class PurchaseTest : public ShopFixture {
protected:
    bool IsBlocked() const { return IsOpen(UiBlueprintType::PurchaseTouchBlocker); }

    void CrashAndStart() {
        Disk->RenamesLeft = Disk->StepsLeft = std::nullopt;
        Kill();
        Start();
    }
};

TEST_F(PurchaseTest, ADoubleClickBuysOnceAndTheOfferSellsOut) {
    StartWith({CoinOffer(1, "offer01", 500, 1)});
    const int64_t before = Coins();
    EXPECT_TRUE(PressBuy(1));
    // The first order is still open, so the second click is turned away.
    EXPECT_FALSE(PressBuy(1));
    EXPECT_TRUE(IsBlocked());
    Store().Pay();
    ASSERT_TRUE(PayAndCollect());

    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Offers().GetActivePopupOffers().empty());
    EXPECT_TRUE(Store().Unconfirmed().empty());
    // The server's copy of the profile has the coins as well, without a restart.
    EXPECT_EQ(Device().Server().StoredProfile()["Currencies"]["Coins"].TryInt(0), before + 500);
    const auto reports = Device().Server().Requests("PUT", "purchased");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].BodyObject()["DatabaseId"], "1");
    EXPECT_EQ(reports[0].BodyObject()["PurchasePoint"], "none");
    for (const auto& exchange : Device().Server().Exchanges())
        EXPECT_LT(exchange.Status, 400) << exchange.Request.Path;
}

TEST_F(PurchaseTest, AnUnpaidOrderLeavesNothingForTheNextPurchaseOfItsProduct) {
    // Offers 1 and 2 share a product but not a sum. If an abandoned order of offer 1 were used for
    // a payment of offer 2, 9000 coins would arrive instead of 500.
    StartWith({CoinOffer(1, "offer01", 9000), CoinOffer(2, "offer01", 500), CoinOffer(3, "offer02", 70)});
    // The order is cancelled in the store, left with Escape, stopped by a full disk, or cut off by
    // a crash.
    const std::function<void()> waysOut[] = {
        [&] {
            PressBuy(1);
            Store().Cancel();
        },
        [&] {
            PressBuy(1);
            PressKey(Key::Escape);
        },
        [&] {
            Disk->DiskFull = true;
            PressBuy(1);
        },
        [&] {
            PressBuy(1);
            CrashAndStart();
        },
    };
    for (const auto& leave : waysOut) {
        const int64_t before = Coins();
        leave();
        Disk->DiskFull = false;
        Seconds(0.5f);
        EXPECT_FALSE(IsBlocked());
        // Escape must end the purchase and not reach the game's own question about quitting.
        EXPECT_FALSE(IsOpen(UiBlueprintType::Quit));
        EXPECT_EQ(Coins(), before);

        ASSERT_TRUE(PressBuy(2));
        ASSERT_TRUE(PayAndCollect());
        EXPECT_EQ(Coins(), before + 500);
    }
    EXPECT_EQ(Bought(1), 0);
    // One completed purchase after each of the four ways out.
    EXPECT_EQ(Bought(2), 4);

    // An order of another product is neither paid nor counted.
    PressBuy(3);
    CrashAndStart();
    const int64_t before = Coins();
    // The order left behind was for offer02, so a payment for offer08 must not be matched with it.
    AskFor("offer08");
    ASSERT_TRUE(PayAndCollect());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Bought(3), 0);
}

TEST_F(PurchaseTest, WhereverTheDiskFailsAtTheStartNothingStaysBlocked) {
    StartWith({CoinOffer(1, "offer01", 500)});
    // Each pass lets one more file rename succeed before the disk fails, from 0 upwards, until the
    // checkout opens. So the failure visits each step in turn, and the limit of 100 keeps the loop
    // finite.
    for (int renames = 0; !Store().OpenCheckout(); ++renames) {
        ASSERT_LT(renames, 100);
        Disk->RenamesLeft = renames;
        ASSERT_TRUE(PressBuy(1)) << renames;
        Disk->RenamesLeft = Disk->StepsLeft = std::nullopt;
        Frames(3);
        // The blocker may stay only while there is a checkout to wait for.
        EXPECT_EQ(IsBlocked(), Store().OpenCheckout().has_value()) << renames;
    }
}

TEST_F(PurchaseTest, WhereverTheGameIsStoppedAfterThePaymentTheGoodsAreGrantedOnce) {
    StartWith({CoinOffer(1, "offer01", 500)});
    const int64_t before = Coins();
    int paid = 0;
    // Each pass buys again and lets one more rename succeed after the payment. The loop ends once
    // the store sees the order confirmed before the crash, so the stops before that point have all
    // been tried.
    for (bool confirmed = false; !confirmed;) {
        ASSERT_LT(paid, 100);
        // Unlimited lives save the game as they begin, so they must have run out.
        Away(3600);
        ASSERT_TRUE(PressBuy(1));
        Store().Pay();
        // The old value is the limit, and the new one counts the payments: the first pass allows 0
        // renames and then expects 500 * 1 coins.
        Disk->RenamesLeft = paid++;
        Frames(2);
        confirmed = Store().Unconfirmed().empty();
        CrashAndStart();

        SCOPED_TRACE(Format("stopped after {} files", paid - 1));
        EXPECT_EQ(Coins(), before + 500 * paid);
        // The minutes of earlier passes ran out while the player was away, so one grant is
        // expected and not a growing sum. The margin allows for time passing in the test.
        EXPECT_NEAR(Balance(CurrencyType::ShieldMinutes), 600, 10);
        EXPECT_EQ(Bought(1), paid);
        EXPECT_TRUE(Store().Unconfirmed().empty());
    }
    // Makes sure that the loop really stopped the game at several points.
    EXPECT_GT(paid, 3);
    CrashAndStart();
    EXPECT_EQ(Coins(), before + 500 * paid);
}

TEST_F(PurchaseTest, APaymentThatCannotBeSavedKeepsItsGoodsForTheNextStart) {
    StartWith({CoinOffer(1, "offer01", 500)});
    const int64_t before = Coins();
    PressBuy(1);
    Store().Pay();
    Disk->DiskFull = true;
    Frames(5);
    Disk->DiskFull = false;
    EXPECT_FALSE(IsBlocked());
    // What cannot be saved is not granted yet, or a crash could lose the record of it.
    EXPECT_EQ(Coins(), before);

    // The store refuses to sell it twice.
    ASSERT_TRUE(PressBuy(1));
    Frames(5);
    EXPECT_FALSE(IsBlocked());
    Restart();
    // Two presses but one payment, so the goods come once.
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PurchaseSuccess); }));
}

TEST_F(PurchaseTest, TroubleWithTheServerKeepsTheGoodsAndEndsTheWait) {
    const std::function<void(TestServer&)> troubles[] = {
        [](TestServer& server) { server.Disconnect("purchased"); },
        [](TestServer& server) { server.Disconnect(); },
        [](TestServer& server) { server.DropAnswers("/profiles/"); },
    };
    StartWith({CoinOffer(1, "offer01", 500)});
    for (const auto& cause : troubles) {
        const int64_t before = Coins();
        cause(Device().Server());
        PressBuy(1);
        Store().Pay();
        // Even when no answer comes, the blocker goes by its own timeout; the extra second is
        // leeway.
        EXPECT_TRUE(RunUntil([&] { return !IsBlocked(); }, PurchaseHandler::BlockerTimeoutSeconds + 1));
        EXPECT_TRUE(IsOpen(UiBlueprintType::PurchaseSuccess));
        Device().Server().Recover();
        // The goods were already shown as bought, and the start after the server's recovery must
        // not grant them again.
        CrashAndStart();
        EXPECT_EQ(Coins(), before + 500);
    }
}

TEST_F(PurchaseTest, EveryShippedOfferPaysExactlyWhatItShows) {
    Start();
    auto offers = Offers().GetActiveOffers();
    std::ranges::copy(Offers().GetActiveTieredOffers(), std::back_inserter(offers));
    // Those of the "out of" popups, too.
    std::ranges::copy(Offers().GetActiveOutOfSpinsFallbackOffers(), std::back_inserter(offers));
    if (const auto tokens = Offers().GetOutOfSpinTokensOffer())
        offers.push_back(tokens);
    // The lists together must hold as many offers as the server handed out, or some would go
    // untested below.
    ASSERT_EQ(offers.size(), Device().Server().Handout("SpecialOffers").Items().size());

    std::vector<PlayerCurrency> received;
    Get<SignalBus>().Subscribe<IAPBought>(this,
                                          [&](const IAPBought& bought) { received = bought.Data.Received.Currencies; });
    std::set<std::string> products;
    for (const auto& offer : offers) {
        for (int tier = 0; tier < std::ssize(offer->Tiers); ++tier) {
            const OfferTierData& shown = offer->Tiers[tier];
            // A tier without a product cannot be bought in the store.
            if (shown.ProductId.empty())
                continue;
            SCOPED_TRACE(shown.ProductId);
            // No two tiers may share a product; insert reports false for a repeated one.
            EXPECT_TRUE(products.insert(shown.ProductId).second);
            ASSERT_TRUE(PressBuy(offer->Identifier, tier));
            ASSERT_TRUE(PayAndCollect());
            // The goods must match in kind and amount, but their order is free.
            EXPECT_TRUE(std::ranges::is_permutation(received, shown.Items));
            EXPECT_EQ(Bought(offer->Identifier, tier), 1);
        }
    }
}

} // namespace
