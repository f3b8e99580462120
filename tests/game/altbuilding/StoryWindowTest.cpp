/*
 * Plays short stories in the real window by tapping Continue and reading the labels. Each test
 * puts its own steps into the data before it asks StoryService to show them, and game time has to
 * pass between taps for the animations.
 */
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/story/StoryService.h"
#include "tests/support/GameTest.h"

namespace {

class StoryWindowTest : public GameTest {
protected:
    StoryService& Stories() { return Get<StoryService>(); }
    // Reads the first label at or below the named part, so a part may be a container.
    std::string Read(std::string_view part) { return Find(part).GetComponentInChildren<Label>()->Text(); }
};

TEST_F(StoryWindowTest, AStepWaitsForThoseWhoComeAndGo) {
    using enum StoryCharAnim;
    const StoryData::Character first{1, 0, CharacterPosition::Left, true, Appear};
    const StoryData::Character second{2, 0, CharacterPosition::Right, true, Appear};
    // Changes the shipped dialog in place, so that it has two known steps. The command makes
    // character 2 leave at the end of the first.
    Stories().GetCustomDialog("Chapter1Start")->StorySequence = {
        {.Story = "One", .Characters = {first, second}, .Commands = {{"Leave", 2}}}, {.Story = "Two"}};
    ASSERT_TRUE(Stories().TryShowStory("Chapter1Start", DialogType::Custom));

    Frames(5);
    // Five frames in, both characters are still appearing. This tap must not move the story on, so
    // a second later the first line still stands.
    Tap("Story/Continue");
    Seconds(1);
    EXPECT_EQ(Read("Story/Line"), "One");
    EXPECT_EQ(Read("Story/RightName"), "Juno");

    Tap("Story/Continue");
    // The tap before sends character 2 away, and this one comes while she is leaving. It must not
    // skip ahead either; the second line appears once she has gone.
    Tap("Story/Continue");
    EXPECT_EQ(Read("Story/Line"), "One");
    Seconds(.5f);
    ASSERT_TRUE(Stories().StoryInProgress());
    EXPECT_EQ(Read("Story/Line"), "Two");
    EXPECT_EQ(Read("Story/LeftName"), "Posy");
    EXPECT_TRUE(Find("Story/Handle").IsActiveInHierarchy());
}

TEST_F(StoryWindowTest, ASceneEndsAfterItsLastStep) {
    const StoryData::SceneSequence step{.Story = "One", .Characters = {{.Id = 1, .Position = {.Width = 300}}}};
    Get<Library>().Add<SceneEntry, std::string>(
        std::make_shared<SceneEntry>(0, "Harbour", std::vector{step, StoryData::SceneSequence{.Story = "Two"}}));
    ASSERT_TRUE(Stories().TryShowStory("Harbour", DialogType::Scene));
    // Each round waits until the step can take a tap. The tap on "Two" finds no further step and
    // ends the story.
    for (const char* line : {"One", "Two"}) {
        Seconds(.5f);
        EXPECT_EQ(Read("Story/SceneText"), line);
        Tap("Story/Continue");
    }
    EXPECT_FALSE(Stories().StoryInProgress());
}

TEST_F(StoryWindowTest, WithStoriesSwitchedOffTheirCallbacksStillRun) {
    Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::DisableStory) = true;
    int calls = 0;
    // A second round shows that the first left nothing behind that would hold back a later
    // callback. Each callback has to run exactly once within five frames.
    for (int round = 1; round <= 2; ++round) {
        Stories().TryQueueStory({{1, 1}, "leak"}, TriggerType::Pre, true, [&] { ++calls; });
        EXPECT_FALSE(Stories().StoryInProgress());
        Frames(5);
        EXPECT_EQ(calls, round);
    }
}

} // namespace
