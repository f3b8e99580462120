/*
 * Builds small scenes that hold one of the diagnostic watchers and checks what these write to the
 * log. The fixture swaps the log's sink for one that gathers the lines, and the tests count those
 * that contain a given text. A count covers what was logged since Lines was last cleared, so the
 * usual order is to let the scene settle, clear, change something, run a frame and count.
 */
#include "tools/debug/DiagnosticLogs.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class DiagnosticLogsTest : public EngineTest {
protected:
    DiagnosticLogsTest() {
        // SetSink hands back the sink it replaces, kept here to be put back. Lines already exists
        // when the constructor's body runs, so the new sink may append at once.
        _former = Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
    }
    // The sink captures this, so it must be gone before the fixture is. Print outlives the test
    // and would keep the text watcher on for later ones.
    ~DiagnosticLogsTest() override {
        Log::SetSink(_former);
        TestTextRenderer::Print = false;
    }

    // Counts lines, not occurrences, and matches anywhere in a line: "TEXT " finds a line for any
    // label, "TEXT Other" just those for one.
    size_t Count(std::string_view text) const {
        return std::ranges::count_if(Lines,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> Lines;

private:
    Log::Sink _former;
};

TEST_F(DiagnosticLogsTest, TheTextWatcherIsSilentUntilSwitchedOnThenLogsEachLabelThatChanged) {
    Build(R"(<Object with="TestTextRenderer"><Label id="Title" text="One"/><Label id="Other" text="Two"/></Object>)");
    Frames(3);
    EXPECT_EQ(Count("FRAME START"), 0u);

    TestTextRenderer::Print = true;
    Frames(1);
    EXPECT_EQ(Count("TEXT Title PropsChanged: True"), 1u) << "everything is new at the first look";
    Lines.clear();
    Frames(1);
    // A quiet frame still writes its header, but no label line.
    EXPECT_EQ(Count("FRAME START"), 1u);
    EXPECT_EQ(Count("TEXT "), 0u);
    Find<Label>("Title").SetText("Three");
    Frames(1);
    EXPECT_EQ(Count("TEXT Title PropsChanged: True"), 1u);
    EXPECT_EQ(Count("TEXT Other"), 0u);
}

TEST_F(DiagnosticLogsTest, TheRebuildWatcherLogsEachFrameAndTheGraphicItsResizes) {
    Build(R"(<Object with="TestCanvasRebuild"><Object id="Box" size="100 100" with="TestGraphicLayout"/></Object>)");
    Frames(2);
    EXPECT_GE(Count("FRAME START"), 2u);
    Lines.clear();
    Find("Box").SetSize({200, 100});
    Frames(1);
    EXPECT_EQ(Count("OnRectTransformDimensionsChange"), 1u);
    EXPECT_EQ(Count("SetAllDirty"), 0u) << "a new size is no new picture";
}

TEST_F(DiagnosticLogsTest, TheRebuildWatcherNamesTheGroupsThatWaitAndTheGraphicsThatLookedOtherwise) {
    Build(R"(<Object with="TestCanvasRebuild"><Column id="List"><Object id="Item" size="100 30"/></Column>
        <Image id="Red" size="100 100" color="#ff0000ff"/><Image id="Blue" size="50 50" pos="300 300" color="#0000ffff"/>
        </Object>)");
    Stage& stage = Get<Stage>();
    Frames(1);
    stage.Draw();
    // Cleared between Draw and the next frame, so the counted lines come from the frame that
    // follows the drawing.
    Lines.clear();
    Frames(1);
    EXPECT_EQ(Count("Graphic rebuild queue Red"), 1u) << "the first frame drawn is new all over";
    EXPECT_EQ(Count("Graphic rebuild queue Blue"), 1u);
    EXPECT_EQ(Count("Layout rebuild queue"), 0u);

    stage.Draw();
    Lines.clear();
    Frames(1);
    EXPECT_EQ(Count("Graphic rebuild queue"), 0u) << "nothing changed";

    // Two separate changes: the new colour concerns Red alone, and the height going from 30 to 60
    // makes the column around Item wait for a new layout.
    Find<Image>("Red").SetColor(Color::Hex(0x00ff00));
    Find("Item").SetSize({100, 60});
    stage.Draw();
    Lines.clear();
    Frames(1);
    EXPECT_EQ(Count("Graphic rebuild queue Red"), 1u);
    EXPECT_EQ(Count("Graphic rebuild queue Blue"), 0u);
    EXPECT_EQ(Count("Layout rebuild queue List"), 1u);
}

TEST_F(DiagnosticLogsTest, TheWatchingGraphicHearsWhenItIsDrawnAnewAndWhenAnAnimationWroteToIt) {
    SceneObject& root = Build(R"(<Object><Object id="Driven" size="10 10" with="TestGraphicLayout"/>
        <Object id="Idle" size="10 10" with="TestGraphicLayout"/>
        <Add type="AnimationPlayer"><Clip name="Blush" length="1">
          <Track path="Driven" property="color" keys="0:#ffffff, 1:#ff0000"/></Clip></Add></Object>)");
    EXPECT_EQ(Count("SetAllDirty"), 2u) << "each is enabled";
    Frames(3);
    EXPECT_EQ(Count("OnDidApplyAnimationProperties"), 0u);

    Lines.clear();
    Find<TestGraphicLayout>("Idle").SetEnabled(false);
    Find<TestGraphicLayout>("Idle").SetEnabled(true);
    // Switching off and on again gives one line, not two.
    EXPECT_EQ(Count("SetAllDirty"), 1u);

    Lines.clear();
    root.RequireComponent<AnimationPlayer>().Play("Blush");
    // Logged within Play itself, since no frame has run yet.
    EXPECT_EQ(Count("OnDidApplyAnimationProperties"), 1u) << "the clip poses as it begins";
    Lines.clear();
    Frames(2);
    // Two frames give two lines; four would mean that Idle was told as well.
    EXPECT_EQ(Count("OnDidApplyAnimationProperties"), 2u) << "only the driven one, once a frame";
}

TEST_F(DiagnosticLogsTest, TheRectangleWatcherLogsEachPlacementUntilItIsGone) {
    Build(R"(<Object><Object id="Watcher" with="TestRectTransform"/>
        <Column id="List"><Object id="Item" size="100 30"/></Column></Object>)");
    Frames(1);
    EXPECT_EQ(Count("REAPPLIED DRIVEN PROPERTIES Item"), 1u);
    Lines.clear();
    Frames(2);
    EXPECT_EQ(Count("REAPPLIED DRIVEN PROPERTIES"), 0u) << "nothing was placed again";

    Find("Item").SetSize({100, 60});
    Frames(1);
    EXPECT_EQ(Count("REAPPLIED DRIVEN PROPERTIES Item"), 1u);

    Find("Watcher").Destroy();
    Frames(1);
    // Cleared after the frame that follows Destroy, so that the count starts with the watcher
    // gone. The same kind of resize gave a line above.
    Lines.clear();
    Find("Item").SetSize({100, 90});
    Frames(1);
    EXPECT_EQ(Count("REAPPLIED DRIVEN PROPERTIES"), 0u);
}

} // namespace
