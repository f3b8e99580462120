#include "tools/debug/DiagnosticLogs.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class DiagnosticLogsTest : public EngineTest {
protected:
    DiagnosticLogsTest() {
        _former = Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
    }
    ~DiagnosticLogsTest() override {
        Log::SetSink(_former);
        TestTextRenderer::Print = false;
    }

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
}

} // namespace
