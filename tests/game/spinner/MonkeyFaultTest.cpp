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

/// From the next start on, a fault of the main screen's game: once an attack or a raid has ended, the slot machine,
/// the dealer and the board refuse their own button (`offense`); once a board has been completed, the board refuses
/// its roll (`board`); from the start after this one, the game refuses its own button (`restart`); once an attack has
/// ended, the dealer's cards and the board's footer are hidden, leaving nothing to tap (`attack`). Set after
/// `timed-events`, which sets the next start's bindings afresh.
SCENARIO_COMMAND("test-plant-mechanic-fault offense|board|restart|attack") {
    const std::string fault = line.Text(0);
    // One switch for every start, which counts them.
    const auto planted = std::make_shared<MechanicFaultSwitch>(MechanicFaultSwitch{
        .RefusesAfterOffense = fault == "offense",
        .RefusesAfterBoard = fault == "board",
        .RefusesAfterRestart = fault == "restart",
        .HidesAfterAttack = fault == "attack",
    });
    if (!planted->RefusesAfterOffense && !planted->RefusesAfterBoard && !planted->RefusesAfterRestart &&
        !planted->HidesAfterAttack)
        Fail("there is no fault {}", fault);
    auto before = scenario.Options.Overrides;
    scenario.Options.Overrides = [before, planted](Container& project) {
        if (before)
            before(project);
        project.BindInstance(planted);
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
};

constexpr const char* Board = "test-board-brings {0}";

constexpr Kind Slots{"slots", "timed-events on\nmain-mechanic Spinner\nstart\n", "slot machine",
                     "spinner-next-spin {0} {0} {0} once"};
constexpr Kind Cards{"cards", "main-mechanic Cards\nstart\n", "card dealer", "cards-next-spin {0} {0} {0}"};
constexpr Kind BoardKind{"board", "server-groups board_game\ntimed-events on\nmain-mechanic BoardGame\nstart\n",
                         "board game", Board};
constexpr Kind SlotsInGroup{"slots_in_group",
                            "server-groups board_game\ntimed-events on\nmain-mechanic Spinner\nstart\nopen Spinner\n",
                            "slot machine", "spinner-next-spin {0} {0} {0} once"};
constexpr Kind CardsAgain{"cards_again", "main-mechanic Cards\nstart\nopen Cards\n", "card dealer",
                          "cards-next-spin {0} {0} {0}"};
// Outside its group the attack or raid is started over the board as it opens, and it waits for the board to close.
constexpr Kind BoardOutside{"board_outside", "timed-events on\nmain-mechanic BoardGame\nstart\n", "board game",
                            "test-start-offense {0}"};

/// A fault planted in one kind's game, what leads the player to it soon after every start, and the seeds played.
struct Plant {
    const char* Fault;
    Kind Player;
    /// With `{0}` for the kind's way to an attack or a raid.
    const char* Lead;
    std::array<int, 6> Seeds = {1, 2, 3, 4, 5, 6};
    /// Every seed meets an attack, where otherwise odd seeds meet an attack and even ones a raid.
    bool AttacksOnly = false;
};

constexpr const char* ToOffense = "{0}";
// The board is two rolls from its end, as a tester's jump puts it.
constexpr const char* ToBoardEnd = "board-rolls-left 2";
// The player has energy to deal with, as a tester gives it.
constexpr const char* Deals = "give Energy 60";

// The seeds left out meet their attack, raid, board's end or restart too late for a short run.
constexpr Plant Plants[] = {
    {"offense", Slots, ToOffense},
    {"offense", Cards, ToOffense, {1, 2, 3, 4, 5, 8}},
    {"offense", BoardKind, ToOffense},
    {"offense", SlotsInGroup, ToOffense},
    {"offense", CardsAgain, ToOffense, {1, 3, 4, 5, 6, 8}},
    {"offense", BoardOutside, ToOffense, {1, 6, 10, 11, 13, 14}},
    {"board", BoardKind, ToBoardEnd},
    {"board", BoardOutside, ToBoardEnd, {1, 2, 3, 4, 6, 8}},
    {"restart", Cards, Deals},
    {"restart", CardsAgain, Deals, {1, 2, 3, 4, 6, 11}},
    {"attack", Cards, ToOffense, {1, 2, 3, 4, 5, 7}, true},
    {"attack", CardsAgain, ToOffense, {1, 2, 3, 4, 5, 6}, true},
    {"attack", BoardKind, ToOffense, {1, 2, 3, 4, 5, 6}, true},
    {"attack", BoardOutside, ToOffense, {1, 3, 4, 5, 6, 7}, true},
};
constexpr int Frames = 3000;

class MonkeyFault : public testing::TestWithParam<std::tuple<Plant, size_t>> {};

TEST_P(MonkeyFault, IsReportedAndTheSameSeedIsCleanWithoutIt) {
    const auto& [plant, index] = GetParam();
    const Kind& kind = plant.Player;
    const int seed = plant.Seeds[index];
    const std::string monkey = Format("monkey {} {}\n", seed, Frames);
    // Odd seeds meet an attack, even ones a raid, unless the fault waits for an attack.
    const std::string offense =
        fmt::format(fmt::runtime(kind.Offense), plant.AttacksOnly || seed % 2 == 1 ? "Attack" : "Raid");
    std::string start = "server-in-data-folder\n";
    const std::string leads = fmt::format(fmt::runtime(plant.Lead), offense);
    for (const std::string_view lead : Split(leads, '\n'))
        start += Format("monkey-on-start \"{}\"\n", lead);
    start += kind.Start;
    // Just before the start: `timed-events` sets the next start's bindings afresh.
    std::string planted = start;
    planted.insert(planted.find("\nstart\n") + 1, Format("test-plant-mechanic-fault {}\n", plant.Fault));
    const std::string report = Scenario::Outcome(planted + monkey);
    EXPECT_THAT(report, testing::HasSubstr(Format("a dead end: the {} does not answer its own button", kind.Mechanic)));
    std::smatch frame;
    ASSERT_TRUE(std::regex_search(report, frame, std::regex("was at frame (\\d+)"))) << report;
    EXPECT_LE(std::stoi(frame[1]), Frames) << report;
    fmt::print("The planted fault {} of {} seed {} is reported at frame {}\n", plant.Fault, kind.Name, seed,
               frame[1].str());
    EXPECT_EQ(Scenario::Outcome(start + monkey), "passed");
}

INSTANTIATE_TEST_SUITE_P(Plants, MonkeyFault,
                         testing::Combine(testing::ValuesIn(Plants),
                                          testing::Range<size_t>(0, std::size(Plants[0].Seeds))),
                         [](const auto& info) {
                             const Plant& plant = std::get<0>(info.param);
                             return Format("{}_{}_{}", plant.Fault, plant.Player.Name,
                                           plant.Seeds[std::get<1>(info.param)]);
                         });

} // namespace
