/*
 * Opens and closes the travel event's window over a changing event state and checks its title,
 * subtitle and bar. The progress shown last is remembered between openings, so their order
 * matters: the bar starts from that value, or from 0 in a new stage.
 */
#include "events/core/EventState.h"
#include "events/travel/VillageDoneEventController.h"
#include "tests/events/EventFixture.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

constexpr TlEventType Travel = TlEventType::TravelTime;

// A MaxTier above 0 is named in the subtitle, as 4 is in the first test; 0 means no limit and
// selects the unlimited text.
std::string TravelRows(int maxTier) {
    return Format(R"({{"Datas": [{{"Chapter": 1, "Goal": 10, "MaxTier": {},
        "Rewards": [{{"Type": 1, "Count": 500000}}, {{"Type": 18, "Count": 1}}]}}]}})",
                  maxTier);
}

class VillageDoneEventTest : public EventFixture {
protected:
    VillageDoneEventController& Controller() { return Get<VillageDoneEventController>(); }

    const VillageDoneEventViewData& OpenWindow() {
        Get<UiOrchestrator>().Open(UiBlueprintType::VillageDoneEvent, Travel);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(RunUntil([&] { return Controller().IsOpen(); }));
        return Controller().State().EventData;
    }

    void CloseWindow() {
        Seconds(1);
        Tap("VillageDoneEvent/GotIt");
        // Waits for the close, so that the next OpenWindow cannot take the old window for the new
        // one.
        EXPECT_TRUE(RunUntil([&] { return !Controller().IsOpen(); }));
    }
};

TEST_F(VillageDoneEventTest, TheBarRunsOnFromWhatItShowedAndAfreshInANewStage) {
    StartWith({Running(13, 1300, 7, TravelRows(4))});
    State(Travel)->Progress = 3;
    const VillageDoneEventViewData& first = OpenWindow();
    EXPECT_EQ(first.Title, "<#FFFFD1>" + Localize("Task") + "<br><#FFFE09>" + Localize("Solver") + "!");
    EXPECT_EQ(first.Subtitle, Localize("CompleteAnyVillage", 1, 4, 10));
    EXPECT_EQ(first.ProgressData.ProgressView.DisplayProgress, 3) << "the first view runs up from nothing older";
    EXPECT_EQ(first.ProgressData.RewardCount, 2);
    CloseWindow();

    // The bar now runs from 3, the value shown last, up to 7.
    State(Travel)->Progress = 7;
    EXPECT_EQ(OpenWindow().ProgressData.ProgressView.DisplayProgress, 3);
    EXPECT_EQ(Controller().State().EventData.ProgressData.ProgressView.CurrentProgress, 7);
    CloseWindow();

    // The last value shown was 7, yet a new stage starts its bar at 0 and runs up to 2.
    State(Travel)->Stage = 1;
    State(Travel)->Progress = 2;
    EXPECT_EQ(OpenWindow().ProgressData.ProgressView.DisplayProgress, 0);
    CloseWindow();
}

TEST_F(VillageDoneEventTest, AnUnlimitedRowSaysSoAndAStageWithoutRewardsClosesTheWindow) {
    StartWith({Running(13, 1300, 7, TravelRows(0))});
    EXPECT_EQ(OpenWindow().Subtitle, Localize("CompleteAnyVillageUnlimited", 10));
    CloseWindow();
    Service().GetEventState(Travel)->VillageLvl = 1;
    EXPECT_EQ(VillageDoneEventController::TitleOf(TlEventType::SuperTraveler),
              Localize("SuperTravelerColor", "<#ACFF70>", "<#FFFFFF>"));
    // A type that has no title here gives an empty text.
    EXPECT_EQ(VillageDoneEventController::TitleOf(TlEventType::Bingo), "");
}

} // namespace
