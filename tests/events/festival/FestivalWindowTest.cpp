/*
 * Checks what the festival window shows: a tiered or a simple progress bar, the line about the
 * next reward, and the sources of points. Tests set stage and progress through State(), then
 * OpenWindow() opens the window and returns the state its theme view is bound to. A window is
 * closed before the next one is opened, so that each opening works out its data anew. Stages that
 * carry Joined marks lead to the tiered bar, stages without them to the simple one.
 */
#include "data/GameStats.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/ui/Label.h"
#include "events/festival/FestivalViews.h"
#include "tests/events/EventFixture.h"

#include "ui/windows/UiOrchestrator.h"
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

/// A first tier of 1,000 points, then one of 100, 200 and 300.
constexpr std::string_view TieredStages = R"({"Datas": [{"ID": 1, "Points": 400, "Joined": 1, "Coins": [2000000]},
    {"ID": 2, "Points": 600, "Coins": [3000000]}, {"ID": 3, "Points": 100, "Joined": 2, "Energy": 5},
    {"ID": 4, "Points": 200, "Coins": [8000000], "Energy": 10}, {"ID": 5, "Points": 300, "Chest": 3}]})";

class FestivalWindowTest : public EventFixture {
protected:
    // Returns a reference to the view's own state and not a copy. Values have to be read before
    // the window is closed, and callers take the reference again after each opening.
    const SunnyDaysVisualsViewData& OpenWindow() {
        Get<UiOrchestrator>().Open(UiBlueprintType::SunnyDaysEvent);
        EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::SunnyDaysEvent); }, 3));
        Seconds(0.5f);
        return Find("SunnyDaysEvent/Theme").GetComponentInChildren<SunnyDaysVisualsView>()->State;
    }
    std::vector<FestivalPointType> Sources(const SunnyDaysVisualsViewData& state) {
        // Keeps the order of the view, so the ElementsAre checks cover the order as well as the
        // choice.
        std::vector<FestivalPointType> types;
        for (const auto& source : state.FestivalPoints)
            types.push_back(source.PointType);
        return types;
    }
};

TEST_F(FestivalWindowTest, ATieredFestivalShowsItsTierWithTheStagesItHasReached) {
    // Joined marks the stage that opens a tier: stages 1 and 2 form the first tier, 3 to 5 the
    // second.
    StartWith({Running(6, 1234, 7, TieredStages)});
    // Stage counts the finished stages, here the first three, and Progress is what was earned
    // since then: 400 + 600 + 100 + 150 = 1,250 points in all.
    State(TlEventType::SunnyDays)->Stage = 3;
    State(TlEventType::SunnyDays)->Progress = 150;
    const auto& state = OpenWindow();
    const TieredProgressBarViewData& bar = state.ProgressData;
    ASSERT_TRUE(bar.TieredBar);
    // The second tier starts after the 400 + 600 points of the first and ends 100 + 200 + 300
    // points later.
    EXPECT_EQ(bar.MinPoints, 1000);
    EXPECT_EQ(bar.MaxPoints, 1600);
    EXPECT_EQ(bar.CurrentPoints, 1250);
    EXPECT_NEAR(bar.TieredPercentage, 250.f / 600, 1e-5);
    ASSERT_EQ(bar.RewardItems.size(), 3u);
    const float width = 640;
    // Each reward sits at its share of the tier's 600 points, counted from the tier's start: 100,
    // 300 and 600 points give 1/6, 1/2 and the full width.
    EXPECT_NEAR(bar.RewardItems[0].Position, width / 6, 0.01);
    EXPECT_NEAR(bar.RewardItems[1].Position, width / 2, 0.01);
    EXPECT_NEAR(bar.RewardItems[2].Position, width, 0.01);
    // With 250 points into the tier, the mark at 100 is passed and those at 300 and 600 are not.
    EXPECT_TRUE(bar.RewardItems[0].Reached);
    EXPECT_FALSE(bar.RewardItems[1].Reached);
    EXPECT_FALSE(bar.RewardItems[2].Reached);
    // Stage 4 gives coins and energy, which makes two rewards at one mark.
    EXPECT_EQ(bar.RewardItems[1].Data.RewardCount, 2);
    EXPECT_EQ(bar.RewardItems[2].Data.Rewards.at(0).Type, CurrencyType::ChestGold);
    // The label counts within the tier, so 1,250 of 1,600 reads as 250 of 600.
    EXPECT_EQ(Find<Label>("SunnyDaysEvent/Progress/Amount").Text(), "250/600");

    Tap("SunnyDaysEvent/GotIt");
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::SunnyDaysEvent); }, 2));
}

TEST_F(FestivalWindowTest, ASimpleBarCountsUpFromWhatItShowedAndFromEmptyAfterAStage) {
    StartWith({Running(7, 700, 7, R"({"Datas": [{"ID": 1, "Points": 12500, "Coins": [1000000]},
        {"ID": 2, "Points": 600, "Energy": 5}]})")});
    const auto festival = State(TlEventType::MusicNights);
    festival->Progress = 2000;
    const SunnyDaysVisualsViewData* state = &OpenWindow();
    EXPECT_FALSE(state->ProgressData.TieredBar);
    // 12,500 points needed less the 2,000 earned.
    EXPECT_EQ(state->SubTitleData.Text, "Earn 10,500 more points for the next reward!");
    // The first window shows where the festival stands, and the next ones count up from what it showed.
    const EventProgressTweenViewData& bar = state->ProgressData.SimpleData.ProgressView;
    EXPECT_EQ(bar.DisplayProgress, 2000);
    EXPECT_EQ(bar.CurrentProgress, 2000);
    EXPECT_EQ(bar.MaxProgress, 12500);
    EXPECT_EQ(state->ProgressData.SimpleData.RewardCount, 1);
    Tap("SunnyDaysEvent/Close");
    Seconds(1);

    festival->Progress = 12000;
    state = &OpenWindow();
    // 12,500 less 12,000, while the bar below still starts from the 2,000 shown by the last
    // window.
    EXPECT_EQ(state->SubTitleData.Text, "Earn 500 more points for the next reward!");
    EXPECT_EQ(state->ProgressData.SimpleData.ProgressView.DisplayProgress, 2000);
    Tap("SunnyDaysEvent/Close");
    Seconds(1);

    // In a new stage the 12,000 shown last means nothing any more, so the bar starts from 0
    // towards 100.
    festival->Stage = 1;
    festival->Progress = 100;
    state = &OpenWindow();
    EXPECT_EQ(state->ProgressData.SimpleData.ProgressView.DisplayProgress, 0);
    EXPECT_EQ(state->ProgressData.SimpleData.ProgressView.CurrentProgress, 100);
}

TEST_F(FestivalWindowTest, TheSourcesOfPointsFollowTheVersionAndTheBoardGameGroup) {
    StartWith({Running(6, 600)});
    EXPECT_THAT(Sources(OpenWindow()), ElementsAre(FestivalPointType::Attack, FestivalPointType::DoubleAttack,
                                                   FestivalPointType::Raid, FestivalPointType::NormalSpin));
    Tap("SunnyDaysEvent/Close");
    Seconds(1);
    // The group is read as the window opens: in it the double attack and the normal spin drop out,
    // and the other two keep their order.
    Get<Library>().Get<GameStats>()->TestGroups = {ConfigManifestService::BOARD_GAME};
    EXPECT_THAT(Sources(OpenWindow()), ElementsAre(FestivalPointType::Attack, FestivalPointType::Raid));
}

TEST_F(FestivalWindowTest, WithoutARunningFestivalTheWindowClosesAtOnce) {
    StartWith({});
    Get<UiOrchestrator>().Open(UiBlueprintType::SunnyDaysEvent);
    // One second gives the window the chance to open and stay, so its absence shows that it closed
    // by itself.
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::SunnyDaysEvent));
}

} // namespace
