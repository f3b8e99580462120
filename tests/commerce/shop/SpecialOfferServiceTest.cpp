/*
 * Follows special offers from the server's JSON to the lists that the service gives out, through
 * expiry, withdrawal and sale for coins. Offers enter through the fixture's StartWith, are looked
 * up by identifier, and are read again after the clock, the server or the balance has changed.
 * Goods are listed in thousandths while costs are whole amounts, which matters for the numbers in
 * these tests.
 */
#include "commerce/offers/SpecialOfferSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "tests/commerce/shop/ShopFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SpecialOfferServiceTest : public ShopFixture {
protected:
    // Keeps the order of the offers, so the comparisons below check the order as well as the
    // content.
    static std::vector<int> Identifiers(const SpecialOfferService::Offers& offers) {
        std::vector<int> identifiers;
        for (const auto& offer : offers)
            identifiers.push_back(offer->Identifier);
        return identifiers;
    }
};

TEST(OfferRecordsTest, GoodsComeInThousandthsAndAnOrderKeepsLargeAmounts) {
    // One record holds several rules. The product loses its dotted prefix, the cost of 1500 stays
    // 1500, and the item of 1500 becomes a single coin because the division drops the rest. Of
    // seven items six are kept, and a bonus that is a number instead of a list is read as no
    // bonus.
    const auto offer = FromJson<SpecialOfferData>(Json::Parse(R"({"Tiers": [{"ProductId": "co.x.offer31",
        "Cost": {"Type": 16, "Amount": 1500}, "Items": [{"Amount": 1500}, {}, {}, {}, {}, {}, {}], "BonusItems": 7}]})"));
    EXPECT_EQ(offer.ProductId(), "offer31");
    EXPECT_EQ(offer.Tiers[0].Cost, PlayerCurrency::HardCurrency(1500));
    ASSERT_EQ(offer.Tiers[0].Items.size(), 6u);
    EXPECT_EQ(offer.Tiers[0].Items[0], PlayerCurrency::Coins(1));
    EXPECT_TRUE(offer.Tiers[0].Bonus.empty());

    // Five thousand million does not fit in 32 bits, so the amount must stay 64 bits wide on the
    // way to JSON and back.
    const LastSpecialOfferPurchaseData order{.OrderedItems = {PlayerCurrency::Coins(5'000'000'000)}};
    EXPECT_EQ(FromJson<LastSpecialOfferPurchaseData>(ToJson(order)).OrderedItems, order.OrderedItems);
}

TEST_F(SpecialOfferServiceTest, OffersThatCannotBeSoldAreLeftOut) {
    // The rejected offers differ in what they lack: 2 names an unknown product, 4 has no tiers, 5
    // has no end, 6 ended long ago, 7 has two tiers, 8 holds only a toolbox, and 10 has an unknown
    // product among its three tiers.
    StartWith({
        CoinOffer(1, "offer01", 500),
        CoinOffer(2, "unheard_of", 500),
        CoinOffer(3, "", 500),
        R"({"Identifier": 4, "DaysLeft": 2})",
        R"({"Identifier": 5, "Tiers": [{"ProductId": "offer02"}]})",
        R"({"Identifier": 6, "ValidUntil": 1000, "Tiers": [{"ProductId": "offer02"}]})",
        R"({"Identifier": 7, "DaysLeft": 2, "Tiers": [{"ProductId": "offer02"}, {"ProductId": "offer03"}]})",
        R"({"Identifier": 8, "DaysLeft": 2, "Tiers": [{"ProductId": "offer02", "Items": [{"Type": 33, "Amount": 1000}]}]})",
        R"({"Identifier": 9, "DaysLeft": 2, "Theme": "SpecialOfferBG1",
            "Tiers": [{"ProductId": "offer02", "Items": [{"Type": 34, "Amount": 1000}, {"Amount": 1000}]}]})",
        R"({"Identifier": 10, "DaysLeft": 2, "Tiers": [{}, {"ProductId": "unheard_of"}, {}]})",
        R"({"Identifier": 11, "DaysLeft": 2, "Tiers": [{}, {"ProductId": "offer03"}, {}]})",
    });
    // The offer of nothing but a toolbox stays out when it is asked for again.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Identifiers(Offers().GetActiveOffers()), (std::vector{1, 9}));
    // The item of type 34 is dropped from the tier while the coin beside it stays, so the offer
    // can still be sold.
    EXPECT_EQ(OfferOf(9)->Tiers[0].Items, std::vector{PlayerCurrency::Coins(1)});
    // An offer with three tiers belongs to this list and not to the one above. Its tiers without a
    // product do not keep it out.
    EXPECT_EQ(Identifiers(Offers().GetActiveTieredOffers()), std::vector{11});
}

TEST_F(SpecialOfferServiceTest, AnOfferEndsOnceAndIsForgottenWhenTheServerWithdrawsIt) {
    StartWith({CoinOffer(1, "offer01", 500, 1)});
    int expiries = 0;
    Get<SignalBus>().Subscribe<OfferExpiredSignal>(this, [&] { ++expiries; });
    EXPECT_EQ(Offers().GetActivePopupOffers().size(), 1u);

    // The offer has two days left, so four days are well past its end. The seconds after the jump
    // let the game notice it, and the signal must come once, not at every check.
    Device().Clock().Advance(TimeSpan::FromDays(4));
    Seconds(3);
    EXPECT_TRUE(Offers().GetActiveOffers().empty());
    EXPECT_EQ(expiries, 1);

    // The list is emptied before the player goes away, so that the return finds the offer
    // withdrawn. The cached record then goes, and the count of signals rises by one more.
    Device().Server().Handout("SpecialOffers") = Json::Array();
    Away(600);
    EXPECT_TRUE(Get<Library>().Get<OfferCache>()->OfferCacheDatas.empty());
    EXPECT_EQ(expiries, 2);
}

TEST_F(SpecialOfferServiceTest, TheShopsCardTellsTheTimeLeftAtEverySecondAndAtOnceAfterTheClockJumps) {
    StartWith({CoinOffer(1, "offer01", 500)});
    Get<UiOrchestrator>().GoToSection(SectionIndex::Shop);
    Seconds(1);
    const Label& timer = Find("Shop").FindDeep("Timer/Value")->RequireComponent<Label>();
    // Computes the expected text afresh at each call from the offer's end, so it can be compared
    // with the label in the same frame.
    const auto left = [&] { return DateTimeExtensions::ToShortTimeString(Countdown::Left(OfferOf(1)->ValidUntil)); };
    for (int second = 0; second < 3; ++second) {
        const std::string before = left();
        EXPECT_EQ(timer.Text(), before);
        RunUntil([&] { return left() != before; });
        EXPECT_EQ(timer.Text(), left()) << "the frame in which the second passes";
    }
    Device().Clock().Advance(TimeSpan::FromHours(5));
    // One frame must do: a label that waited for its next whole second would still show the old
    // time.
    Frames(1);
    EXPECT_EQ(timer.Text(), left());
}

TEST_F(SpecialOfferServiceTest, ATierPaidWithCoinsIsGivenOnlyToThoseWhoHaveThem) {
    // The cost is 700 whole coins, but the goods are in thousandths, so 2000 of them make two
    // undos.
    StartWith({R"({"Identifier": 1, "DaysLeft": 2, "Tiers": [
        {"Cost": {"Type": 1, "Amount": 700}, "Items": [{"Type": 47, "Amount": 2000}]}, {}, {}]})"});
    const auto offer = Offers().GetTieredOffer(1);
    const int64_t undos = Balance(CurrencyType::Undo);
    ASSERT_EQ(Coins(), 1000);
    EXPECT_EQ(Offers().TryGiveTierOffer(*offer, offer->Tiers[0], 0), "Undo:2; ");
    // The first call took 700 of the 1000 coins. The remaining 300 do not cover a second, so
    // nothing is given, and the balance and the bought count stay as they were.
    EXPECT_EQ(Offers().TryGiveTierOffer(*offer, offer->Tiers[0], 0), std::nullopt);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Balance(CurrencyType::Undo), undos + 2);
    EXPECT_EQ(Bought(1), 1);
}

} // namespace
