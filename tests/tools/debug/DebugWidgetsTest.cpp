/*
 * Places the debug fields for the spin, the unit levels and the village level in a plain template,
 * without the debug panel, and checks that typed text reaches the saved upgrades and the spin
 * dealer. The saved levels have to be written before the template is built, because the fields
 * show them as they appear.
 */
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/widgets/TextInput.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinData.h"
#include "tests/support/GameTest.h"

namespace {

// The debug widgets that act without the panel, each a field and its button, as a window's template may hold them.
class DebugWidgetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto upgrades = Get<Library>().Get<Upgrades>();
        // A failed ASSERT here ends SetUp and skips the test body, so the tests may use the
        // upgrades without checking again.
        ASSERT_TRUE(upgrades);
        upgrades->VillageLevel = 3;
        upgrades->Units.assign(4, UnitState{});
        for (int i = 0; i < 4; ++i)
            upgrades->Units[i].Level = 2 * i; // 0, 2, 4, 6: an average of 3
        Build(R"(<Column spacing="40">
                   <Row id="Spin" view="DebugSpinnerView">
                     <TextInput id="Input" width="248" height="72"/><SmallButton id="Button" literal="Set"/>
                   </Row>
                   <Row id="Units" view="DebugUnitLevelView">
                     <TextInput id="Input" width="248" height="72"/><SmallButton id="Button" literal="Set"/>
                   </Row>
                   <Row id="Village" view="DebugVillageLevelView">
                     <TextInput id="Input" width="248" height="72"/><SmallButton id="Button" literal="Set"/>
                   </Row>
                 </Column>)");
        Frames(2);
    }

    // Replaces the field's text, presses the button beside it and runs two frames so the change is
    // applied before the checks.
    void Enter(std::string_view widget, std::string_view text) {
        Find<TextInput>(std::string(widget) + "/Input").SetText(text);
        Tap(std::string(widget) + "/Button");
        Frames(2);
    }
    Upgrades& Village() { return *Get<Library>().Get<Upgrades>(); }
};

TEST_F(DebugWidgetsTest, TheVillageFieldsShowTheSavedLevelsAndSetTheTypedOnes) {
    EXPECT_EQ(Find<TextInput>("Units/Input").Text(), "3");
    EXPECT_EQ(Find<TextInput>("Village/Input").Text(), "3");

    Enter("Units", "5");
    // One typed number goes to every unit and replaces their differing levels.
    for (const UnitState& unit : Village().Units)
        EXPECT_EQ(unit.Level, 5);
    Enter("Village", "7");
    EXPECT_EQ(Village().VillageLevel, 7);

    // What is not a number changes nothing.
    Enter("Units", "five");
    Enter("Village", "");
    // Still the earlier values, so bad or empty text is not read as zero.
    EXPECT_EQ(Village().Units.front().Level, 5);
    EXPECT_EQ(Village().VillageLevel, 7);
}

TEST_F(DebugWidgetsTest, TheSpinFieldForcesTheNextSpinByItsDigitsOnce) {
    auto& dealer = Get<SlotSpinResultDealer>();
    Enter("Spin", "9x");
    // One character that is not a digit rejects the whole text, and no spin is forced.
    EXPECT_TRUE(dealer.GetCurrentSpin().IsEmpty());
    Enter("Spin", "462");
    // Each digit picks the reel at its own position: 4 gives Attack, 6 gives Energy and 2 gives
    // LargeCoins.
    EXPECT_EQ(dealer.GetCurrentSpin().Reels,
              (std::vector{SpinResultType::Attack, SpinResultType::Energy, SpinResultType::LargeCoins}));
}

} // namespace
