#include "engine/scene/SceneObject.h"
#include "shell/sections/SectionsState.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class ShopWindowTest : public GameTest {};

TEST_F(ShopWindowTest, TheDealsScrollOutOfSightUnderTheTabsAndNotAroundThem) {
    Get<UiOrchestrator>().GoToSection(SectionIndex::Shop);
    Seconds(1);
    const SceneObject& shop = Find("Shop");
    const Rect tabs = shop.FindDeep("DealsTab")->Parent()->WorldRect();
    const Rect deals = shop.FindDeep("Deals")->WorldRect();
    EXPECT_LE(deals.Max.Y, tabs.Min.Y) << "the list shows its cards above the bottom of the tabs";
    EXPECT_GT(deals.Height(), tabs.Height() * 5);
}

} // namespace
