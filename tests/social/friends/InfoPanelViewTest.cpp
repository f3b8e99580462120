/*
 * Feeds the piece info panel one state after another and checks which parts and locks it shows and
 * where it stands. The same view is reused for all cases, so each state must also undo what the
 * one before it showed.
 */
#include "social/friends/info/InfoPanelView.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameTest.h"

namespace {

using InfoPanelViewTest = GameTest;

TEST_F(InfoPanelViewTest, LocksWhatCannotBeDoneAndAGoldenPieceInUseHidesTheRest) {
    Build("<PieceInfoPanel/>");
    auto& view = *Root().GetComponentsInChildren<InfoPanelView>().back();
    // Reads the part's own flag, not whether its parents are shown. The locks inside a hidden part
    // can therefore still be checked.
    const auto shown = [&](std::string_view id) { return view.Object().FindDeep(id)->IsActiveSelf(); };

    struct Case {
        bool CanUseGolden, CanUse, CanShare, CanRequest, GoldenInUse;
        bool GoldenPart, Actions;
    };
    // The golden part shows when a golden piece can be used or is in use: the third case has it in
    // use without being usable. Actions hides exactly when one is in use.
    for (const Case& c : {
             Case{true, true, true, true, false, true, true},
             Case{false, true, false, false, false, false, true},
             Case{false, false, true, false, true, true, false},
             Case{true, false, false, true, true, true, false},
         }) {
        auto state = std::make_shared<InfoPanelViewData>();
        state->CanUseGoldenPiece = c.CanUseGolden;
        state->CanUse = c.CanUse;
        state->CanShare = c.CanShare;
        state->CanRequest = c.CanRequest;
        state->GoldenInUse = c.GoldenInUse;
        state->Position = {120, 900, 0};
        view.SetState(state);
        Frames();
        const std::string name =
            testing::PrintToString(std::vector{c.CanUseGolden, c.CanUse, c.CanShare, c.CanRequest, c.GoldenInUse});
        EXPECT_EQ(shown("GoldenPart"), c.GoldenPart) << name;
        EXPECT_EQ(shown("Actions"), c.Actions) << name;
        EXPECT_EQ(shown("GoldenLocked"), !c.CanUseGolden) << name;
        EXPECT_EQ(shown("UseLocked"), !c.CanUse) << name;
        EXPECT_EQ(shown("ShareLocked"), !c.CanShare) << name;
        EXPECT_EQ(shown("RequestLocked"), !c.CanRequest) << name;
        // Over the piece, at the panel's own height.
        EXPECT_FLOAT_EQ(view.Object().WorldPosition().X, 120) << name;
        EXPECT_FLOAT_EQ(view.Object().LocalPosition().Y, InfoPanelView::Height) << name;
    }
}

} // namespace
