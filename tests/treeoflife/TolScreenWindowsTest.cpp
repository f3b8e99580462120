// The tree of life's screen and the windows that put its cars to work, refresh it and sell its boosts.

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/tutorial/scripted/window/TutorialController.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/screen/TreeOfLifeController.h"
#include "treeoflife/windows/getwork/TolGetToWorkController.h"
#include "treeoflife/windows/manage/TolManageController.h"
#include "treeoflife/windows/refresh/TolRefreshWindows.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealWindow.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// The tests set up the tree by writing to the cache and read the outcome from what the controllers
// show. In the shown data a part is visible when its Disabled flag is false, so many checks read
// the other way round.
class TolScreenWindowsTest : public GameTest {
protected:
    // Const, yet it returns a writable tree: the cache belongs to the library, not to the fixture.
    TolCache& Tree() const { return *Get<Library>().Get<TolCache>(); }
    const TreeOfLifeWindowViewData& Screen() const { return Get<TreeOfLifeController>().Shown(); }
    TolGetToWorkController& GetToWork() const { return Get<TolGetToWorkController>(); }

    /// While the tutorial runs, the new tree's unworked goods do not expire.
    void OpenTree(int64_t tickets = 50) {
        // Given before the window opens, since the number of tickets decides whether the tree is
        // locked: 10 leave it locked, the default of 50 opens it.
        Give(CurrencyType::Tickets, tickets);
        Get<UiOrchestrator>().Open<TreeOfLifeController>();
        Seconds(1);
    }
    void OpenField(const TolResourceProgress& field) {
        Get<UiOrchestrator>().Open<TolGetToWorkController>(field);
        Seconds(1);
    }
};

TEST_F(TolScreenWindowsTest, ALockedTreeShowsWhatUnlocksItAndNoField) {
    OpenTree(10);
    // Not disabled means that the notice of the locked tree is on show.
    EXPECT_FALSE(Screen().ClosedData.Disabled);
    EXPECT_NE(Screen().ClosedData.Text.find("50"), std::string::npos) << Screen().ClosedData.Text;
    EXPECT_TRUE(Screen().ProgressData.empty());
    EXPECT_FALSE(Tree().Tutorial.SeenOnce);

    // 10 + 40 reaches the 50 named in the notice. The window stays open meanwhile, so it has to
    // notice the change by itself.
    Give(CurrencyType::Tickets, 40);
    Seconds(0.5f);
    EXPECT_TRUE(Screen().ClosedData.Disabled);
    ASSERT_EQ(Screen().ProgressData.size(), Tree().Progress.Resources.size());
    EXPECT_TRUE(Tree().Tutorial.SeenOnce) << "an open tree is seen";
}

TEST_F(TolScreenWindowsTest, TheGrowingFieldShowsItsGoodsAndAPressedFieldOpensTheCarWindow) {
    OpenTree();
    const TolProgressViewData& first = Screen().ProgressData.at(0);
    EXPECT_FALSE(first.Resource.Disabled);
    EXPECT_TRUE(first.Collector.Disabled) << "no car works it yet";
    EXPECT_GT(first.Progress, 90);
    EXPECT_FALSE(Screen().CarsLeftTextData.Disabled);
    EXPECT_TRUE(Screen().SpecialDealButtonData.Disabled) << "a new tree has no deal";

    // The tutorial's window is closed before the field is tapped.
    Get<UiOrchestrator>().Close<TutorialController>();
    Seconds(1);
    Tap("Field0");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolGetToWork); }, 2));
    // The window proposes one car although none works the field yet.
    EXPECT_EQ(GetToWork().AssignedCars(), 1);
    EXPECT_EQ(GetToWork().Shown().CarAmountLongData.Text, "1/5");
}

TEST_F(TolScreenWindowsTest, TheStormKeepsTheOldFieldsForTwoSecondsAndEndsAfterFour) {
    OpenTree();
    const auto before = Screen().ProgressData;
    Get<SignalBus>().Fire<TolStartRefreshingGoodsSignal>();
    // Changed right after the signal, so that old and new fields can be told apart. After 1 second
    // field 0 still looks active, after 2.5 it is disabled with the storm still on, and after 4.5
    // the storm is over.
    Tree().Progress.Resources.at(0).Active = false;
    Seconds(1);
    EXPECT_FALSE(Screen().SandStormData.Disabled);
    EXPECT_FALSE(Screen().ProgressData.at(0).Resource.Disabled) << "the old fields stay under the storm";
    Seconds(1.5f);
    EXPECT_TRUE(Screen().ProgressData.at(0).Resource.Disabled) << "then the new ones show";
    EXPECT_FALSE(Screen().SandStormData.Disabled);
    Seconds(2);
    EXPECT_TRUE(Screen().SandStormData.Disabled);
}

TEST_F(TolScreenWindowsTest, TheCarWindowOpensWithTheCountsOfItsField) {
    Give(CurrencyType::Tickets, 50);
    struct Case {
        const char* name;
        int home, visitors, free;
        int assigned, max;
    };
    // The window proposes one car more than the visitors have, but no more than there are: 2
    // visitors give 3, while 6 give 5 and not 7. Cars already at work are shown as they are, and
    // with no car the proposal is 0. The maximum is free + home, as in 3 + 2 = 5.
    for (const Case& c : {Case{"a bare field", 0, 0, 5, 1, 5}, Case{"two visitor cars", 0, 2, 5, 3, 5},
                          Case{"more visitors than cars", 0, 6, 5, 5, 5}, Case{"two of mine at work", 2, 0, 3, 2, 5},
                          Case{"no car at all", 0, 0, 0, 0, 0}}) {
        TolResourceProgress field(0, TolResources::Apple, 2, 10);
        field.Active = true;
        field.HomeCollectors.Count = c.home;
        field.VisitorCollectors.Count = c.visitors;
        Tree().Currencies.Cars = c.free + c.home;
        // The tree holds a copy of the field that is handed to the window, so both describe the
        // same state.
        Tree().Progress.Resources.at(0) = field;
        OpenField(field);
        EXPECT_EQ(GetToWork().AssignedCars(), c.assigned) << c.name;
        EXPECT_EQ(GetToWork().Shown().CarAmountLongData.Text, Format("{}/{}", c.assigned, c.max)) << c.name;
        // Depends on the home cars alone, so the button is available even in the case without any
        // car.
        EXPECT_EQ(GetToWork().Shown().ButtonPanelData.StartButtonAvailable, c.home == 0) << c.name;
        // Closed before the next case, so that the window opens anew and works out its counts
        // again.
        Get<UiOrchestrator>().Close<TolGetToWorkController>();
        Seconds(1);
    }
}

TEST_F(TolScreenWindowsTest, TheFieldsAmountStandsInsideTheGoodsBox) {
    Give(CurrencyType::Tickets, 50);
    TolResourceProgress field(0, TolResources::GoldBar, 10, 0);
    Tree().Progress.Resources.at(0) = field;
    OpenField(field);
    auto& amount = Find<Label>("TolGetToWork/ItemAmount");
    ASSERT_TRUE(amount.Object().IsActiveInHierarchy());
    EXPECT_EQ(amount.Text(), "10");
    const Rect box = amount.Object().Parent()->WorldRect();
    const Rect text = amount.Object().WorldRect();
    // The overlap equals the text's rectangle just when that lies wholly inside the box.
    EXPECT_EQ(box.Intersection(text), text);
    EXPECT_GE(text.Width(), amount.PreferredWidth());
    // The height is asked for at the label's actual width, because a narrower label may need more
    // lines.
    EXPECT_GE(text.Height(), amount.PreferredHeight(text.Width()));
}

TEST_F(TolScreenWindowsTest, DuringTheTutorialOnlyFiveCarsStartTheWork) {
    Give(CurrencyType::Tickets, 50);
    // A reference into the tree, so the check after the first tap sees the stored field.
    TolResourceProgress& field = Tree().Progress.Resources.at(0);
    OpenField(field);
    Tap("Start");
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::TolGetToWork)) << "one car is not enough for the tutorial";
    EXPECT_FALSE(field.HasCollector());
    // The window opened with one car; four more make the five that the tutorial asks for.
    for (int i = 0; i < 4; ++i)
        Tap("Increase");
    Tap("Start");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TolGetToWork); }, 2));
    EXPECT_EQ(Tree().Progress.Resources.at(0).HomeCollectors.Count, 5);
    const auto assigned = Events("TolAssignCars");
    ASSERT_EQ(assigned.size(), 1u);
    // Finding the text at position 0 means that the event begins with it. The progress figure
    // behind it is left open.
    EXPECT_EQ(assigned[0].TryString().rfind("assigned cars = 5 :: type = Watermelon :: progress = ", 0), 0u)
        << assigned[0].ToText();
}

TEST_F(TolScreenWindowsTest, TheSpeedUpWindowWithoutSpeedUpsLeadsToTheShop) {
    OpenTree();
    Get<UiOrchestrator>().Close<TutorialController>();
    Get<UiOrchestrator>().Open<TolSpeedIncreaseController>();
    Seconds(1);
    EXPECT_FALSE(Get<TolSpeedIncreaseController>().Shown().UseButtonActive);
    EXPECT_EQ(Get<TolSpeedIncreaseController>().Shown().AmountLeftData.Text, "0");
    // The button shows as not usable, but a tap still counts: it closes this window and the tree's
    // screen on the way to the shop.
    Tap("Use");
    Seconds(2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TolSpeedIncrease));
    EXPECT_FALSE(IsOpen(UiBlueprintType::TreeOfLife));
    // Nothing was spent, so the count did not fall below zero.
    EXPECT_EQ(Tree().Currencies.SpeedupCars, 0);
}

TEST_F(TolScreenWindowsTest, TheDealRunsUntilItsExpiryOrItsPurchaseAndShowsItsGoodsInTheirLayout) {
    auto& deal = Get<TolSpecialDealService>();
    EXPECT_FALSE(deal.IsSpecialDealActive());
    // Without a deal the time left is zero and not a negative span.
    EXPECT_EQ(deal.TimeLeft(), TimeSpan());
    EXPECT_FALSE(deal.IsSpecialOfferActive()) << "no table holds an offer";

    // An expiry in the future is enough to make the deal active.
    Tree().SpecialDeal.DealExpires = ServerTime::Now() + TimeSpan::FromHours(1);
    EXPECT_TRUE(deal.IsSpecialDealActive());
    Get<UiOrchestrator>().Open<TolSpecialDealController>();
    Seconds(1);
    const auto& shown = Get<TolSpecialDealController>().Shown();
    // The rewards go to one of the two layouts and the other stays empty, so they are not shown
    // twice.
    EXPECT_EQ(shown.RewardFourLayoutDatas.size(), deal.GetSpecialDealRewards().size());
    EXPECT_TRUE(shown.RewardThreeLayoutDatas.empty());
    EXPECT_FALSE(shown.PriceData.Disabled);

    // Set while the window is open, which then has to close without a tap. The expiry still lies
    // about an hour ahead.
    Tree().SpecialDeal.BoughtOffer = true;
    EXPECT_FALSE(deal.IsSpecialDealActive()) << "a bought deal is over though its time runs";
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TolSpecialDeal)) << "the window closes with the deal";
}

TEST_F(TolScreenWindowsTest, TheManageWindowListsTheWorkedFieldsAndTheOrders) {
    Give(CurrencyType::Tickets, 50);
    Get<UiOrchestrator>().Open<TolManageController>();
    Seconds(1);
    const auto& empty = Get<TolManageController>().Shown();
    // With no car at work the notice for that case is visible, while the orders are listed all the
    // same.
    EXPECT_FALSE(empty.EmptyCarViewData.Disabled);
    EXPECT_TRUE(empty.JeepEntryData.empty());
    EXPECT_FALSE(empty.OrderEntryData.empty());
    EXPECT_TRUE(empty.GetNowButtonView.Disabled);
    Get<UiOrchestrator>().Close<TolManageController>();
    Seconds(1);

    // Assigned through the service and on the stored field, before the window opens again and
    // gathers its rows.
    ASSERT_TRUE(Get<TolCollectorService>().AssignCollectors(Tree().Progress.Resources.at(0), 2, true));
    Get<UiOrchestrator>().Open<TolManageController>();
    Seconds(0.5f);
    const auto& busy = Get<TolManageController>().Shown();
    // One row stands for one worked field, not for one car: two cars on field 0 give a single row
    // with a count of 2.
    ASSERT_EQ(busy.JeepEntryData.size(), 1u);
    EXPECT_EQ(busy.JeepEntryData[0].UserJeepsCount, 2);
    EXPECT_TRUE(busy.EmptyCarViewData.Disabled);
}

} // namespace
