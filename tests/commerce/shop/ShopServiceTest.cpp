/*
 * Drives the shop's services and the side panel's badges through a running game. The tests write
 * to the library's live records, such as the wheel spin and the spin count, and then look at what
 * the services or views make of them. Badges change only after the side panel has been told to
 * update and some time has passed, so the helper lambdas do both before they look.
 */
#include "commerce/shop/ShopService.h"
#include "commerce/offers/art/SpecialOfferBgLoaderBackup.h"
#include "commerce/offers/badges/OfferBadgeViews.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "commerce/shop/views/ShopWidgets.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "engine/di/SignalBus.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/ui/Label.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/commerce/shop/ShopFixture.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using ShopServiceTest = ShopFixture;

// Both cards carry the same product, so the goods must follow the pressed card and not the
// product: 70 coins from offer 2, not 500 from offer 1.
TEST_F(ShopServiceTest, OfTwoCardsForOneProductThePressedOneIsSoldAndASecondPressChangesNothing) {
    StartWith({CoinOffer(1, "offer01", 500, 1), CoinOffer(2, "offer01", 70, 1)});
    const int64_t before = Coins();
    RegularShopViewData page;
    Get<ShopService>().SetSpecialOfferShop(page);
    // The cards are addressed by index below, and they come in the order in which the server
    // listed the offers.
    ASSERT_EQ(page.SpecialOfferViewDatas.size(), 2u);

    Get<ShopService>().BuyOffer(page.SpecialOfferViewDatas[1]->BuyData);
    // The checkout for the other card is still unpaid here, so this press must neither replace it
    // nor open a second one.
    Get<ShopService>().BuyOffer(page.SpecialOfferViewDatas[0]->BuyData);
    ASSERT_TRUE(PayAndCollect());
    EXPECT_EQ(Coins(), before + 70);
    EXPECT_EQ(Bought(1), 0);

    // The card of the sold offer is stale now.
    Get<ShopService>().BuyOffer(page.SpecialOfferViewDatas[1]->BuyData);
    // Offer 2 had a limit of one and is sold out, so a press on its old card must not start a
    // purchase.
    EXPECT_FALSE(Get<CommerceService>().PurchaseInProgress);
}

TEST_F(ShopServiceTest, TheWheelMultipliesCoinPacksForADay) {
    StartWith({});
    const auto& multipliers = Get<ShopMultiplierService>();
    // A reference into the library: later changes to the fields reach the service without a
    // reload.
    WheelOfFortuneSpin& spin = *Get<Library>().Get<WheelOfFortuneSpin>();
    spin = {.SpinTime = ServerTime::Now().AddHours(-23.5), .RewardIndex = 0, .Multiplier = 2};
    EXPECT_EQ(multipliers.GetActiveMultiplier(ProductType::CoinPack), 2);
    // 1 is the neutral multiplier. The wheel's bonus covers coin packs and leaves special offers
    // at their price.
    EXPECT_EQ(multipliers.GetActiveMultiplier(ProductType::SpecialOffer), 1);

    // Just 36 seconds past the 24 hours, as 23.5 above was half an hour short of them.
    spin.SpinTime = ServerTime::Now().AddHours(-24.01);
    EXPECT_EQ(multipliers.GetFirstActiveMultiplierType(), MultiplierType::None);
}

TEST_F(ShopServiceTest, TheWheelsMultiplierHasABadgeThatCountsDownAndLeadsToTheShopUnlessTheInterfaceIsLocked) {
    StartWith({});
    // The shipped scroll never shows the right column, so the test shows it once the main screen has come to rest.
    Seconds(2);
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    // Returns the first active multiplier view after an update, or null. The layout is flushed
    // last so that the view's rectangle is current when the test aims a tap at it.
    const auto badge = [&]() -> ShopMultiplierView* {
        Get<SidePanelController>().UpdateAllStates();
        Seconds(1);
        Get<LayoutQueue>().Flush();
        for (auto* view : Get<SidePanelController>().TryGetTransform()->GetComponentsInChildren<ShopMultiplierView>())
            if (view->Object().IsActiveSelf())
                return view;
        return nullptr;
    };
    const auto text = [](const ShopMultiplierView& view, std::string_view id) {
        return view.Object().FindDeep(id)->RequireComponent<Label>().Text();
    };
    EXPECT_EQ(badge(), nullptr);

    WheelOfFortuneSpin& spin = *Get<Library>().Get<WheelOfFortuneSpin>();
    // A spin 20 hours old leaves four hours. The helper lets a second pass, so the timer already
    // reads 03:59 and some seconds, and only its first four characters are compared.
    spin = {.SpinTime = ServerTime::Now().AddHours(-20), .RewardIndex = 0, .Multiplier = 3};
    ShopMultiplierView* shown = badge();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(*shown, "Multiplier"), "x3");
    EXPECT_EQ(text(*shown, "Timer").substr(0, 4), "03:5");

    const Vec2 middle = shown->Object().WorldRect().Center();
    // The same spot is tapped twice, first with the interface locked and then released, so the
    // lock alone explains why the first tap leads nowhere.
    Get<InteractionMutex>().Acquire("test", 5);
    Tap(middle);
    Seconds(1);
    EXPECT_NE(Get<SectionsState>().PositionIndex, 0);
    Get<InteractionMutex>().Release();
    Tap(middle);
    Seconds(1);
    EXPECT_EQ(Get<SectionsState>().PositionIndex, 0);

    // One purchase uses the multiplier up, although the spin is still within its day.
    spin.PurchasesMade = 1;
    EXPECT_EQ(badge(), nullptr);
}

TEST_F(ShopServiceTest, BadgesWaitForTheSpinsAndGoWithTheLastOffer) {
    StartWith({CoinOffer(1, "offer01", 500, 1), CoinOffer(2, "offer02", 500, 1)});
    const auto shownBadges = [&] {
        Get<SidePanelController>().UpdateAllStates();
        Seconds(1);
        return std::ranges::count_if(
            Get<SidePanelController>().TryGetTransform()->GetComponentsInChildren<SpecialOfferButton>(),
            [](const auto* badge) { return badge->Object().IsActiveSelf(); });
    };
    // Both offers are active from the start, but the player has too few spins for their badges.
    EXPECT_EQ(shownBadges(), 0);
    Get<Library>().Get<GameStats>()->TotalSpins = 100;
    EXPECT_EQ(shownBadges(), 2);

    // Each offer has a limit of one, so raising its count once sells it out without a payment.
    for (const int identifier : {1, 2})
        Offers().IncreaseOfferBoughtAmount(*OfferOf(identifier), 0);
    EXPECT_EQ(shownBadges(), 0);
}

TEST_F(ShopServiceTest, AFallbackBackgroundIsFollowedByThePrimary) {
    // Notes the address of each background in the order of arrival, which is what the test is
    // about.
    struct Recorder : Owner, SpecialOfferBgLoaderBackup::Listener {
        std::vector<std::string> Themes;
        void OnRetrieved(const SpecialOfferBgAsset& asset, const SpecialOfferBgAddressBackup&, CacheResult) override {
            Themes.push_back(asset.Address.ToString());
        }
    } recorder;
    StartWith({CoinOffer(1, "offer01", 500)});
    Seconds(1);
    // The first address is the primary and the second the fallback. The fallback is also the theme
    // of the offer started above. The recorder is passed by pointer and must outlive the load,
    // hence the wait below.
    Get<SpecialOfferBgLoaderBackup>().Load({{"SpecialOfferBG7"}, {"SpecialOfferBG1"}}, QueuePriority::High, &recorder);
    Seconds(1);
    EXPECT_EQ(recorder.Themes, (std::vector<std::string>{"SpecialOfferBG1", "SpecialOfferBG7"}));
}

} // namespace
