/*
 * Checks which of many logged events the service reports, given counts, thresholds and once-only
 * flags. Tests log names, sometimes after setting a statistic, and compare the adjust-reporting
 * events in order.
 */
#include "net/attribution/SonderTelemetryService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class SonderTelemetryServiceTest : public GameTest {
protected:
    void Log(std::string_view name, int times = 1) {
        while (times-- > 0)
            Get<SonderTelemetryService>().Log(name);
    }

    /// Logs once at each value of a statistic.
    void LogAt(std::string_view name, int GameStats::* statistic, std::initializer_list<int> values) {
        for (const int value : values) {
            *Get<Library>().Get<GameStats>().*statistic = value;
            Log(name);
        }
    }

    /// Without their tokens, which must be there.
    std::vector<std::string> Reports() const {
        std::vector<std::string> names;
        for (const Json& report : Events("adjust-reporting")) {
            const std::string& text = report.TryString();
            EXPECT_FALSE(text.ends_with('_')) << text;
            // Cuts at the last underscore only, since the names contain some themselves:
            // have_friends_1 must survive whole.
            names.push_back(text.substr(0, text.rfind('_')));
        }
        return names;
    }
};

TEST_F(SonderTelemetryServiceTest, EachNumberOfFriendsIsReportedOnce) {
    // Repeated values, the return to 1 and the value 4 add no report.
    LogAt("have_friends", &GameStats::TotalFriends, {1, 2, 2, 1, 2, 3, 4});
    EXPECT_THAT(Reports(), ElementsAre("have_friends_1", "have_friends_2", "have_friends_3"));
}

TEST_F(SonderTelemetryServiceTest, OfSkippedSpinThresholdsOnlyTheLowestIsReported) {
    // The jump from 55 to 120 passes 60; thresholds skipped by it are not made up for at 121.
    LogAt("totalspins", &GameStats::TotalSpins, {55, 120, 121, 150});
    EXPECT_THAT(Reports(), ElementsAre("totalspins_60", "totalspins_150"));
}

TEST_F(SonderTelemetryServiceTest, CountsAndFlagsOutlastARun) {
    Log("watch_rewarded", 9);
    Log("team_joined", 2);
    Log("d1_retained");
    Log("unknown", 3);
    EXPECT_THAT(Reports(), ElementsAre("watch_rewarded_5", "team_joined"));

    // The count of 9 survives, so the first of the next two logs makes it 10. The team_joined flag
    // survives too and stays silent.
    Restart();
    for (const char* name : {"watch_rewarded", "team_joined", "d1_retained"})
        Log(name, 2);
    EXPECT_THAT(Reports(), ElementsAre("watch_rewarded_10", "d1_retained_1"));
}

} // namespace
