/*
 * Opens the running game's shop and checks where its deals list lies and how a signal about a
 * shortage leads there.
 */
#include "commerce/shop/CommerceTarget.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameTest.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class ShopWindowTest : public GameTest {};

TEST_F(ShopWindowTest, TheDealsScrollOutOfSightUnderTheTabsAndNotAroundThem) {
    Get<UiOrchestrator>().GoToSection(SectionIndex::Shop);
    Seconds(1);
    const SceneObject& shop = Find("Shop");
    // The tab's parent is the whole row of tabs, and Y grows upwards, so the list's top edge must
    // not pass the row's bottom edge.
    const Rect tabs = shop.FindDeep("DealsTab")->Parent()->WorldRect();
    const Rect deals = shop.FindDeep("Deals")->WorldRect();
    EXPECT_LE(deals.Max.Y, tabs.Min.Y) << "the list shows its cards above the bottom of the tabs";
    // Without this a collapsed list would pass the check above.
    EXPECT_GT(deals.Height(), tabs.Height() * 5);
}

TEST_F(ShopWindowTest, AShortageTakesThePlayerToTheShopWithThePopupsCleared) {
    Seconds(1);
    // The player must start elsewhere, or arriving in the shop would prove nothing.
    ASSERT_NE(Get<SectionsState>().PositionIndex, SectionIndex::Shop);
    Get<UiOrchestrator>().Open(UiBlueprintType::Quit);
    Seconds(1);
    ASSERT_TRUE(Get<UiOrchestrator>().IsControllerOpen(UiBlueprintType::Quit));
    Get<SignalBus>().Fire(FocusOnCommerceTarget{{.Target = {.Type = ProductType::HardCurrency}}});
    Seconds(1);
    EXPECT_EQ(Get<SectionsState>().PositionIndex, SectionIndex::Shop);
    EXPECT_FALSE(Get<UiOrchestrator>().IsControllerOpen(UiBlueprintType::Quit));
}

} // namespace
