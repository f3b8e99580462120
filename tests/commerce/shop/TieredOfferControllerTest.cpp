/*
 * Plays the window of a tiered offer, whose tickets unlock one another from the first to the
 * fourth. OpenWithSecondTier starts the game and opens the window, Press runs a ticket's buy
 * button, and Claim takes a free ticket through the success window. Tickets count from 1 while
 * tiers count from 0, so ticket 2 is tier 1.
 */
#include "commerce/offers/tiered/TieredOfferController.h"
#include "tests/commerce/shop/ShopFixture.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// Four tickets, of which the upper ones stay in the column after they have unlocked the next.
class TieredOfferControllerTest : public ShopFixture {
protected:
    // An empty text makes the second tier like the first and third: free, with nine purchases. The
    // fourth can be taken once. Only the outer text doubles its braces, as the tiers are put in as
    // arguments.
    void OpenWithSecondTier(std::string_view second) {
        constexpr const char* Plenty = R"({"MaxPurchases": 9, "Items": [{"Amount": 1000}]})";
        StartWith({Format(R"({{"Identifier": 1, "DaysLeft": 2, "Theme": "SpecialOfferBG1",
            "Tiers": [{}, {}, {}, {{"MaxPurchases": 1, "Items": [{{"Amount": 1000}}]}}]}})",
                          Plenty, second.empty() ? Plenty : second, Plenty)});
        Get<UiOrchestrator>().Open(UiBlueprintType::TieredOffer, TieredOfferParameter{.Identifier = 1});
        Seconds(0.5f);
    }

    void Press(int ticket) { Find<ButtonDelegate>(Format("Ticket{}/Buy", ticket)).Execute(); }

    /// Takes a free ticket, and returns as soon as its goods are collected.
    bool Claim(int ticket) {
        // A refused press opens no success window within half a second, and that is how false
        // comes about.
        Press(ticket);
        Seconds(0.5f);
        if (!IsOpen(UiBlueprintType::PurchaseSuccess))
            return false;
        Tap("PurchaseSuccess/Collect");
        const bool closed = RunUntil([&] { return !IsOpen(UiBlueprintType::PurchaseSuccess); });
        Frames(2);
        return closed;
    }
};

TEST_F(TieredOfferControllerTest, TheColumnSellsAgainAfterItsBottomTicketHasLeft) {
    OpenWithSecondTier("");
    for (int ticket = 1; ticket <= 4; ++ticket)
        ASSERT_TRUE(Claim(ticket)) << ticket;
    // The fourth ticket is sold out after one claim and is moving away, and during that time the
    // column takes no press.
    EXPECT_FALSE(Claim(1)) << "the ticket is still leaving";
    Seconds(3);

    EXPECT_FALSE(Find("Ticket4").IsActiveInHierarchy());
    // The first ticket has used one of its nine purchases, so only the movement had held it back.
    EXPECT_TRUE(Claim(1));
}

TEST_F(TieredOfferControllerTest, ACancelledTicketDoesNotLeaveWithTheNextClaim) {
    OpenWithSecondTier(R"({"ProductId": "offer21", "MaxPurchases": 1, "Items": [{"Amount": 1000}]})");
    ASSERT_TRUE(Claim(1));
    Press(2);
    ASSERT_TRUE(Store().OpenCheckout());
    Store().Cancel();
    Seconds(0.5f);

    ASSERT_TRUE(Claim(1));
    // Had the cancelled ticket been marked as sold, the claim before would have sent it off, and
    // this press would be refused during the movement.
    EXPECT_TRUE(Claim(1)) << "tickets that move take no press";
    EXPECT_EQ(Bought(1, 1), 0);
}

} // namespace
