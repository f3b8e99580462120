/*
 * Checks the popups offered to a player who runs short of a currency, from the rows a helper
 * computes to what the open windows show and what a purchase changes. Tests first load special
 * offers through StartWith and set balances, then either call the helper directly or open a window
 * and read the states of its visible views. That order matters, because the rows depend on the
 * balance and the offers at the time of asking. Purchases, taps and signals are then judged by
 * balances, events and the stored order.
 */
#include "commerce/actions/GameActionService.h"
#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "data/Library.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/engagement/outof/OutOfControllerHelper.h"
#include "game/engagement/outof/gems/OutOfGemsController.h"
#include "game/engagement/outof/others/OutOfShieldsController.h"
#include "game/engagement/outof/spins/OutOfSpinsWindow.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"
#include "shell/popups/PopupOrchestrator.h"
#include "tests/commerce/shop/ShopFixture.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class OutOfPopupsTest : public ShopFixture {
protected:
    // Builds the JSON of one special offer with a single tier. The display name must be one that
    // ParseEnum knows, since its result is dereferenced unchecked, and items goes in as raw JSON,
    // so several items need their own commas.
    static std::string Offer(int identifier, std::string_view display, std::string_view product, std::string items,
                             int limit = 0, double oldPrice = 0) {
        // Doubled braces come out of the formatter as single ones; the plain pairs are the slots
        // for the arguments, filled in order.
        return Format(R"({{"Identifier": {}, "DaysLeft": 2, "Theme": "SpecialOfferBG1", "DisplayType": {},
            "Tiers": [{{"ProductId": "{}", "MaxPurchases": {}, "VisualCoef": 2, "OldPriceCoef": {},
            "Items": [{}]}}]}})",
                      identifier, static_cast<int>(*ParseEnum<SpecialOfferData::DisplayType>(display)), product, limit,
                      oldPrice, items);
    }
    // Amounts are written in thousandths by appending three zeros: Gems(10) gives 10000, which the
    // last test reads back as 10 of HardCurrency.
    static std::string Gems(int count) { return Format(R"({{"Type": 16, "Amount": {}000}})", count); }

    OutOfControllerHelper& Helper() const { return Get<OutOfControllerHelper>(); }

    // Returns the states of the views of one type that are visible in a window, skipping inactive
    // ones. The window must have been opened before, as its controller is used without a null
    // check.
    template <class TView>
    auto Shown(UiBlueprintType window) const {
        // Decaying the type of State drops reference and const, so the vector holds copies. A
        // state held by value can thus still be compared after the window has closed, while one
        // held as a pointer is copied as a pointer.
        std::vector<std::decay_t<decltype(std::declval<TView&>().State)>> states;
        for (TView* view :
             Get<UiOrchestrator>().FindController(window)->GetWindow()->Object().GetComponentsInChildren<TView>())
            if (view->Object().IsActiveInHierarchy())
                states.push_back(view->State);
        return states;
    }

    // Lets a second of game time pass after the request, so callers look at the window once it has
    // settled or has closed itself again.
    void Open(UiBlueprintType window, std::any parameters = {}) {
        Get<UiOrchestrator>().Open(window, std::move(parameters));
        Seconds(1);
    }
};

TEST_F(OutOfPopupsTest, RowsCoverWhatIsMissingByAnExchangeOrElseByPacks) {
    StartWith({});
    // Give adds to a balance, so the target minus the current balance sets it exactly, whatever
    // the player started with.
    Give(CurrencyType::Energy, 73 - Balance(CurrencyType::Energy));
    std::vector<OutOfItemViewData> rows;

    // Two lives short of a spin: the conversion table holds that amount.
    ASSERT_TRUE(Helper().GetOfferItems(GameAction::Spinner::Spin(), 2, rows));
    // Two rows were asked for, but the exchange covers the whole shortage by itself and comes
    // alone.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Target, CommerceTarget::Exchange({CurrencyType::Energy, 2}));
    EXPECT_EQ(rows[0].PriceData.Currency.Type, CurrencyType::HardCurrency);

    // Without a life left the exchange still covers a whole spin's worth, so the window has something to offer.
    Give(CurrencyType::Energy, -Balance(CurrencyType::Energy));
    // The vector is reused, so it is emptied before each call to keep the counts separate.
    rows.clear();
    ASSERT_TRUE(Helper().GetOfferItems(GameAction::Spinner::Spin(), 2, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Target, CommerceTarget::Exchange({CurrencyType::Energy, GameActionService::DEFAULT_SPIN_PRICE}));
    EXPECT_EQ(rows[0].PriceData.Currency.Type, CurrencyType::HardCurrency);

    // A player who has enough is still offered the smallest packs, and at least one of them.
    Give(CurrencyType::ShieldMinutes, 5);
    rows.clear();
    // Asking for zero rows still gives one, which shows that the count has a floor of one for
    // packs.
    ASSERT_TRUE(Helper().GetOfferItems(GameAction::Shield::OpenUI(), 0, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Target, CommerceTarget::ShieldItem(1));
    // The first shield item sells 60 minutes, so its text must match the localized text for that
    // amount.
    EXPECT_EQ(rows[0].RewardData.RewardText,
              Localization::Instance().GetLocalizedText({CurrencyType::ShieldMinutes, 60}));
    EXPECT_FALSE(rows[0].RewardData.MultiplierActive);

    rows.clear();
    // With room for three, the packs fill the whole count, unlike the single exchange row above.
    ASSERT_TRUE(Helper().GetOfferItems(GameAction::Shield::OpenUI(), 3, rows));
    EXPECT_EQ(rows.size(), 3u);

    // An action without a price makes no rows.
    rows.clear();
    EXPECT_FALSE(Helper().GetOfferItems(GameAction::Pyramid::Spin(), 3, rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(OutOfPopupsTest, ABoughtRowPaysWhatItSellsAndARefusedOneNothing) {
    StartWith({});
    Give(CurrencyType::Energy, 73 - Balance(CurrencyType::Energy));
    Give(CurrencyType::HardCurrency, -Balance(CurrencyType::HardCurrency));
    const CommerceTarget exchange = CommerceTarget::Exchange({CurrencyType::Energy, 2});

    // With no hard currency the exchange is refused, and the lives must stay at 73.
    EXPECT_FALSE(Helper().Buy(exchange, GameAction::Spinner::Spin()));
    EXPECT_EQ(Balance(CurrencyType::Energy), 73);

    Give(CurrencyType::HardCurrency, 100);
    // The price is read from the service before buying, so the test holds for any price up to the
    // 100 just given.
    const int64_t price = Get<CommerceService>().GetCost(exchange)->Count;
    EXPECT_TRUE(Helper().Buy(exchange, GameAction::Spinner::Spin()));
    // 73 lives plus the 2 exchanged make 75, the price of a spin.
    EXPECT_EQ(Balance(CurrencyType::Energy), 75);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), 100 - price);

    // A store pack is only asked for.
    EXPECT_TRUE(Helper().Buy(CommerceTarget::HardCurrencyPack(1), GameAction::Spinner::Spin()));
    EXPECT_TRUE(Get<CommerceService>().PurchaseInProgress);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), 100 - price);
}

TEST_F(OutOfPopupsTest, GemPacksOneThreeAndFiveAreShownUnlessSixAdjustmentsStandForThem) {
    // This offer has another display type than the adjustments of the next test, so the ordinary
    // packs keep their rows. The last argument gives it an old price to show.
    StartWith({Offer(1, "ShopRegular", "offer14", Gems(500), 0, 2)});
    Open(UiBlueprintType::OutOfGems);
    auto rows = Shown<OutOfGemsItemView>(UiBlueprintType::OutOfGems);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Target, CommerceTarget::HardCurrencyPack(1));
    EXPECT_EQ(rows[1].Target, CommerceTarget::HardCurrencyPack(3));
    EXPECT_EQ(rows[2].Target, CommerceTarget::HardCurrencyPack(5));
    EXPECT_EQ(rows[2].Amount, "2,000");

    // The best offer with gems stands above them, with its old price in the store's currency.
    const auto offer = Shown<ShopSpecialOfferView>(UiBlueprintType::OutOfGems);
    // The state is reached through a pointer, so it is read while the window is still open.
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0]->OldPriceData.Amount, "9.99 USD");
    EXPECT_FALSE(offer[0]->OldPriceData.Disabled);
    Get<UiOrchestrator>().Close<OutOfGemsController>();
    Seconds(1);

    // A second opening shows the same rows.
    Open(UiBlueprintType::OutOfGems);
    // These rows were copied before the close, so the comparison would catch rows that were added
    // twice or left hidden by the first opening.
    EXPECT_EQ(Shown<OutOfGemsItemView>(UiBlueprintType::OutOfGems), rows);
}

TEST_F(OutOfPopupsTest, SixGemAdjustmentsGiveTheRowsTheirFirstThirdAndFifth) {
    // The amounts differ from offer to offer, so the text of a row tells which adjustment it came
    // from. A named initializer list keeps its strings alive until the end of the test.
    std::initializer_list<std::string> adjustments = {
        Offer(1, "GemsShop", "offer01", Gems(100)), Offer(2, "GemsShop", "offer02", Gems(200)),
        Offer(3, "GemsShop", "offer03", Gems(300)), Offer(4, "GemsShop", "offer04", Gems(400)),
        Offer(5, "GemsShop", "offer05", Gems(500)), Offer(6, "GemsShop", "offer06", Gems(600))};
    StartWith(adjustments);
    Open(UiBlueprintType::OutOfGems);
    const auto rows = Shown<OutOfGemsItemView>(UiBlueprintType::OutOfGems);
    // Positions one, three and five are picked out of the six, giving 100, 300 and 500.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Amount, "100");
    EXPECT_EQ(rows[1].Amount, "300");
    EXPECT_EQ(rows[2].Amount, "500");
    // The row must sell the adjustment's own product, not the ordinary pack whose place it takes.
    EXPECT_EQ(rows[1].Target, Get<CommerceService>().GetCommerceTarget("offer03"));
    // No offer holds gems for sale, so none is shown.
    EXPECT_TRUE(Shown<ShopSpecialOfferView>(UiBlueprintType::OutOfGems).empty());
}

TEST_F(OutOfPopupsTest, EveryFallbackOfferHasAPageAndStaysOnSaleWhenBought) {
    StartWith({Offer(1, "OutOfSpinsFallbackOffer", "offer01", Gems(10)),
               Offer(2, "OutOfSpinsFallbackOffer", "offer02", Gems(20))});
    Open(UiBlueprintType::OutOfSpinsOffer);
    EXPECT_EQ(Shown<SpecialOfferView>(UiBlueprintType::OutOfSpinsOffer).size(), 2u);
    // Two pages still count as one showing, so a single event is sent.
    EXPECT_EQ(Events("out-of-spins-offer").size(), 1u);

    // Buying a fallback offer leaves it on sale.
    auto& commerce = Get<CommerceService>();
    // TryPurchase only starts the purchase; PayAndCollect carries it through, after which the
    // window must be gone.
    ASSERT_TRUE(commerce.TryPurchase({*commerce.GetCommerceTarget("offer02")}));
    ASSERT_TRUE(PayAndCollect());
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfSpinsOffer));
    EXPECT_TRUE(Offers().GetCachedOffer(*OfferOf(2), 0)->IsActive());
}

TEST_F(OutOfPopupsTest, OutOfWantedTokensNeverOpensAndAWrongParameterClosesTheOthersWithoutHoldingTheQueue) {
    StartWith({});
    // The action passed is a fitting one, so a wrong parameter is not what keeps this window
    // closed.
    Open(UiBlueprintType::OutOfWantedTokens, GameAction::Wanted::Mark());
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfWantedTokens));
    for (const UiBlueprintType window :
         {UiBlueprintType::OutOfShields, UiBlueprintType::OutOfSpins, UiBlueprintType::OutOfCoins}) {
        // The parameter travels as std::any, so an int compiles where a GameAction is expected and
        // the mismatch shows up only at run time.
        Open(window, 3);
        EXPECT_FALSE(IsOpen(window)) << ToString(window);
    }
    // Opening one of the same windows properly afterwards proves that the failed attempts did not
    // block later popups.
    Open(UiBlueprintType::OutOfShields, GameAction::Shield::OpenUI());
    EXPECT_TRUE(IsOpen(UiBlueprintType::OutOfShields));
    EXPECT_EQ(Shown<OutOfItemView>(UiBlueprintType::OutOfShields).size(), 3u);
}

TEST_F(OutOfPopupsTest, OutOfSpinsWithoutARowClosesAtOnceAndOneWithARowShowsWhatItSellsAndForWhat) {
    StartWith({});
    // A player with lives for a spin lacks nothing, which no exchange covers and no pack of the shop holds: the
    // popup closes as it opens, and leaves the screen undimmed.
    Give(CurrencyType::Energy, GameActionService::DEFAULT_SPIN_PRICE - Balance(CurrencyType::Energy));
    Get<UiOrchestrator>().Open(UiBlueprintType::OutOfSpins, GameAction::Spinner::Spin());
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfSpins));
    EXPECT_FALSE(Get<PopupOrchestrator>().HasAnyPopupUp());
    EXPECT_FALSE(Get<PopupOrchestrator>().IsDimmed());

    // Two lives short again, so the exchange for 2 gives the window its one row.
    Give(CurrencyType::Energy, 73 - Balance(CurrencyType::Energy));
    Open(UiBlueprintType::OutOfSpins, GameAction::Spinner::Spin());
    ASSERT_TRUE(IsOpen(UiBlueprintType::OutOfSpins));
    const auto rows = Shown<OutOfSpinsRegularView>(UiBlueprintType::OutOfSpins);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].RewardData.RewardText, Localization::Instance().GetLocalizedText({CurrencyType::Energy, 2}));
    EXPECT_EQ(rows[0].PriceGroupViewState.Currency.Type, CurrencyType::HardCurrency);
    // Any positive price will do, so a change in the price table does not break the test.
    EXPECT_GT(rows[0].PriceGroupViewState.Currency.Count, 0);
}

TEST_F(OutOfPopupsTest, TheWaitReadsMinutesAndTwoDigitSeconds) {
    StartWith({});
    // The timer is built from markup on its own, without a window, and its label is found by the
    // id given here.
    auto& timer = Build(R"(<Column view="OutOfSpinsWaitTimer"><Body id="Text"/></Column>)")
                      .RequireComponent<OutOfSpinsWaitTimer>();
    // 245 seconds are 4 * 60 + 5, so the seconds need a leading zero to read 4:05; the second
    // value is the number of lives waited for.
    timer.SetState({TimeSpan::FromSeconds(245), 1});
    // The label is read after two frames, which gives the new state time to reach the text.
    Frames(2);
    EXPECT_EQ(Find<Label>("Text").Text(), "Or wait 4:05 for 1 more.");
}

TEST_F(OutOfPopupsTest, OutOfCoinsShowsAFallbackOfferAndClosingWithThirtyLivesPointsAtTheSpins) {
    StartWith({Offer(1, "OutOfSpinsFallbackOffer", "offer01", Gems(10))});
    int bubbles = 0;
    // Declared after the counter, the listener is destroyed first, so the counter outlives the
    // owner of the callback that writes to it.
    Owner listener;
    Get<SignalBus>().Subscribe<ShowGoToSpinInfoBubbleSignal>(&listener, [&] { ++bubbles; });
    // The two balances lie on either side of the threshold: closing at 29 sends no signal and
    // closing at 30 sends one.
    for (const int lives : {29, 30}) {
        Give(CurrencyType::Energy, lives - Balance(CurrencyType::Energy));
        Open(UiBlueprintType::OutOfCoins, GameAction::Spinner::Coin());
        ASSERT_TRUE(IsOpen(UiBlueprintType::OutOfCoins));
        const auto offer = Shown<SpecialOfferView>(UiBlueprintType::OutOfCoins);
        ASSERT_EQ(offer.size(), 1u);
        EXPECT_EQ(offer[0].BuyData.ProductId, "offer01");
        EXPECT_EQ(offer[0].BuyData.OutOfTitle, "Out of coins!");
        Tap("OutOfCoins/Close");
        Seconds(1);
        EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfCoins));
    }
    // The counter runs across both rounds, so a signal at 29 as well would make it 2.
    EXPECT_EQ(bubbles, 1);
}

TEST_F(OutOfPopupsTest, AnOfferPressedWhileAPurchaseIsPaidLeavesItsOrderAlone) {
    StartWith({Offer(1, "OutOfSpinsFallbackOffer", "offer01", Gems(10))});
    Open(UiBlueprintType::OutOfSpinsOffer);
    // This is a reference to the stored order itself, so later checks see whatever a tap writes
    // there.
    auto& order = *Get<Library>().Get<LastSpecialOfferPurchaseData>();
    // The order is filled with values unlike those of the offer on screen, so an overwrite would
    // be noticed.
    order = {.Identifier = 7, .ProductId = "offer03", .ProductDbId = "7", .OrderedItems = {{CurrencyType::Coins, 5}}};
    Get<CommerceService>().PurchaseInProgress = true;
    Tap("OutOfSpinsOffer/Buy");
    EXPECT_EQ(order.ProductId, "offer03");
    // The refused tap must not be reported as a button press either.
    EXPECT_TRUE(Events("purchase-button").empty());

    Get<CommerceService>().PurchaseInProgress = false;
    // The same tap now goes through and replaces the order; the offer's identifier 1 becomes the
    // text "1".
    Tap("OutOfSpinsOffer/Buy");
    EXPECT_EQ(order.ProductId, "offer01");
    EXPECT_EQ(order.ProductDbId, "1");
    EXPECT_EQ(order.OrderedItems, (std::vector<PlayerCurrency>{{CurrencyType::HardCurrency, 10}}));
}

} // namespace
