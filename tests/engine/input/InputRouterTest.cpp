/*
 * Checks which component hears a touch, and in what order, by letting recorders append words to
 * one shared string. The fixture puts an image inside Item inside List; taps reach the recorder on
 * Item, drags the one a test adds to List.
 */
#include "engine/input/IRaycastFilter.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "tests/support/EngineTest.h"

namespace {

struct TapRecorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { *Heard += "down "; }
    void OnPointerUp(const PointerEvent& event) override { *Heard += event.Interrupted ? "interrupted " : "up "; }
    void OnPointerClick(const PointerEvent&) override { *Heard += "click "; }

    std::string* Heard = nullptr;
};

struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { *Heard += "begin "; }
    void OnDrag(const PointerEvent& event) override { *Heard += "drag" + std::to_string(int(event.Delta.X)) + " "; }
    void OnEndDrag(const PointerEvent&) override { *Heard += "end "; }

    std::string* Heard = nullptr;
};

struct LeftHalfOnly : Component, IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.X < 540; }
};

class InputRouterTest : public EngineTest {
protected:
    InputRouterTest() {
        Build(R"(<Object id="List" anchor="fill"><Object id="Item"><Image size="200"/></Object></Object>)");
        // Set before any touch, since the handlers write through this pointer, which starts out
        // null.
        Find("Item").AddComponent<TapRecorder>().Heard = &heard;
    }

    static constexpr Vec2 Middle{540, 960};
    std::string heard;
};

} // namespace

TEST_F(InputRouterTest, ATapWithinOneFrameBubblesUpAndClicks) {
    Get<Input>().Press(Middle);
    Get<Input>().Release(Middle + Vec2{5, 0});
    Frames(2);
    EXPECT_EQ(heard, "down up click ");
}

TEST_F(InputRouterTest, ReleasingElsewhereOrPausingDoesNotClick) {
    Drag(Middle, {0, 0});
    Press(Middle);
    // Losing focus ends the press as interrupted, so the later Release has nothing left to report.
    TheEngine().SetFocus(false);
    TheEngine().SetFocus(true);
    Release();
    EXPECT_EQ(heard, "down up down interrupted ");
}

TEST_F(InputRouterTest, AnAncestorTakesADragPastTheThresholdWithOneEventAFrame) {
    Find("List").AddComponent<DragRecorder>().Heard = &heard;
    Press(Middle);
    MoveTo(Middle + Vec2{10, 0});
    // Queued without a frame of its own, so it merges with the move to 50 into a single drag of 50
    // - 10 = 40. The first move, by 10, is still below the threshold.
    Get<Input>().Move(Middle + Vec2{30, 0});
    MoveTo(Middle + Vec2{50, 0});
    Frames(3);
    Release();
    EXPECT_EQ(heard, "down interrupted begin drag40 end ");
}

TEST_F(InputRouterTest, AFilterLetsTouchesThroughABlocker) {
    // The blocker covers the item, but its filter accepts only x below 540: a tap at 530 stops
    // there, one at 550 falls through to the item.
    Build(R"(<Object anchor="fill"><Image anchor="fill"/></Object>)").AddComponent<LeftHalfOnly>();
    Tap(Middle - Vec2{10, 0});
    EXPECT_EQ(heard, "");
    Tap(Middle + Vec2{10, 0});
    EXPECT_EQ(heard, "down up click ");
}

TEST_F(InputRouterTest, AnObjectMayBeDestroyedUnderTheFinger) {
    Find("List").AddComponent<DragRecorder>().Heard = &heard;
    Press(Middle);
    // Item goes with its parent, so both recorders are gone when the finger moves and lifts.
    Find("List").Destroy();
    Frames();
    MoveTo({0, 0});
    Release();
    EXPECT_EQ(heard, "down ");
}
