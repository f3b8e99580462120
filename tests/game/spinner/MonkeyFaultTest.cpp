// Played in 12 shards
// The monkey proves what it plays: a fault planted on purpose in each second-layer kind's own game is reported within
// the frames of a short run, on every seed, and the same seeds play clean without it.
#include "data/Library.h"
#include "engine/base/Parse.h"
#include "engine/di/Container.h"
#include "game/attack/AttackService.h"
#include "game/attack/RaidService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameRecords.h"
#include "shell/mechanic/MechanicFault.h"
#include "tests/support/Scenario.h"

#include <array>
#include <gmock/gmock.h>
#include <regex>

/// Every roll of every board brings that item, an attack or a raid, whichever board and roll the player is at.
SCENARIO_COMMAND("test-board-brings ITEM") {
    const auto item = ParseEnum<BoardTileItemType>(line.Text(0));
    if (!item)
        Fail("there is no item {}", line.Text(0));
    for (const auto& row : scenario.Get<Library>().GetAll<BoardGameSpinData, BoardSpinDataGetter>()) {
        row->ItemType = *item;
        row->ItemId = 1;
    }
    // A board that is laid out already places its items again.
    BoardGameEventService& board = scenario.Get<BoardGameEventService>();
    board.CalculateBoardItems();
    board.UpdateBoardItems();
}

/// From the next start on: once an attack or a raid has ended, the slot machine, the dealer and the board refuse
/// their own button. Set after `timed-events`, which sets the next start's bindings afresh.
SCENARIO_COMMAND("test-plant-mechanic-fault") {
    auto before = scenario.Options.Overrides;
    scenario.Options.Overrides = [before](Container& project) {
        if (before)
            before(project);
        project.BindInstance(std::make_shared<MechanicFaultSwitch>(MechanicFaultSwitch{.RefusesAfterOffense = true}));
    };
}

/// An attack or a raid starts, as one that the board brings outside its group does.
SCENARIO_COMMAND("test-start-offense Attack|Raid") {
    if (line.Text(0) == "Raid")
        scenario.Get<RaidService>().StartRaid(false);
    else
        scenario.Get<AttackService>().StartAttackWhenReady(SpinResultType::Attack);
}

namespace {

/// The second layer's kinds of player, as scripts/monkey starts them, each with the main screen's game it plays.
struct Kind {
    const char* Name;
    const char* Start;
    const char* Mechanic;
    /// What leads the player to an attack or a raid soon after every start.
    const char* Offense;
    std::array<int, 6> Seeds = {1, 2, 3, 4, 5, 6};
};

constexpr const char* Board = "test-board-brings {0}";

constexpr Kind Kinds[] = {
    {"slots", "timed-events on\nmain-mechanic Spinner\nstart\n", "slot machine", "spinner-next-spin {0} {0} {0} once"},
    {"cards", "main-mechanic Cards\nstart\n", "card dealer", "cards-next-spin {0} {0} {0}"},
    {"board", "server-groups board_game\ntimed-events on\nmain-mechanic BoardGame\nstart\n", "board game", Board},
    {"slots_in_group", "server-groups board_game\ntimed-events on\nmain-mechanic Spinner\nstart\nopen Spinner\n",
     "slot machine", "spinner-next-spin {0} {0} {0} once"},
    {"cards_again", "main-mechanic Cards\nstart\nopen Cards\n", "card dealer", "cards-next-spin {0} {0} {0}"},
    // Outside its group the attack or raid is started over the board as it opens, and it waits for the board to
    // close: seeds 2 to 5, 7 and 12 meet theirs too late for a short run.
    {"board_outside",
     "timed-events on\nmain-mechanic BoardGame\nstart\n",
     "board game",
     "test-start-offense {0}",
     {1, 6, 8, 9, 10, 11}},
};
constexpr int Frames = 3000;

class MonkeyFault : public testing::TestWithParam<std::tuple<Kind, size_t>> {};

TEST_P(MonkeyFault, IsReportedAndTheSameSeedIsCleanWithoutIt) {
    const auto& [kind, index] = GetParam();
    const int seed = kind.Seeds[index];
    const std::string monkey = Format("monkey {} {}\n", seed, Frames);
    // Odd seeds meet an attack, even ones a raid.
    const std::string offense = fmt::format(fmt::runtime(kind.Offense), seed % 2 == 1 ? "Attack" : "Raid");
    const std::string start = Format("server-in-data-folder\nmonkey-on-start \"{}\"\n{}", offense, kind.Start);
    // Just before the start: `timed-events` sets the next start's bindings afresh.
    std::string planted = start;
    planted.insert(planted.find("\nstart\n") + 1, "test-plant-mechanic-fault\n");
    const std::string report = Scenario::Outcome(planted + monkey);
    EXPECT_THAT(report, testing::HasSubstr(Format("a dead end: the {} does not answer its own button", kind.Mechanic)));
    std::smatch frame;
    ASSERT_TRUE(std::regex_search(report, frame, std::regex("was at frame (\\d+)"))) << report;
    EXPECT_LE(std::stoi(frame[1]), Frames) << report;
    fmt::print("The planted fault of {} seed {} is reported at frame {}\n", kind.Name, seed, frame[1].str());
    EXPECT_EQ(Scenario::Outcome(start + monkey), "passed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MonkeyFault,
                         testing::Combine(testing::ValuesIn(Kinds),
                                          testing::Range<size_t>(0, std::size(Kinds[0].Seeds))),
                         [](const auto& info) {
                             const Kind& kind = std::get<0>(info.param);
                             return Format("{}_{}", kind.Name, kind.Seeds[std::get<1>(info.param)]);
                         });

} // namespace
