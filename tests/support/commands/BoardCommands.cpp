#include "game/match/rules/PairtileState.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/LevelSolutions.h"
#include "tests/support/Scenario.h"

namespace {

void AwaitRestingBoard(Scenario& scenario) {
    const BoardPlayer player(scenario);
    scenario.Await([&] { return player.IsOpen() && player.IsIdle(); }, "the board did not come to rest");
}

} // namespace

SCENARIO_COMMAND("set-level N") {
    BoardPlayer(scenario).SetLevel(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("launch-level") {
    BoardPlayer(scenario).Launch();
}

SCENARIO_COMMAND("solve-level [TAPS]") {
    BoardPlayer player(scenario);
    scenario.Await([&] { return player.IsOpen() && !player.State().Won; }, "no level opened");
    int64_t tapsLeft = line.Count() > 0 ? line.Integer(0) : INT64_MAX;
    for (const int index : LevelSolutions().at(player.State().GameId)) {
        if (player.State().Board.States[index] == MatchTileState::Collected)
            continue;
        if (tapsLeft-- == 0)
            return;
        player.TapCard(TileAddress::Board(index));
        if (player.State().Board.IsInPlay(index))
            Fail("the tap on card {} did not take it", index);
    }
    if (!player.State().Won)
        Fail("the stored solution did not win");
}

SCENARIO_COMMAND("tap-card LOCATION INDEX") {
    BoardPlayer(scenario).TapCard({ParseEnum<TileLocation>(line.Text(0)).value(), static_cast<int>(line.Integer(1))});
}

SCENARIO_COMMAND("expect-board") {
    constexpr float SecondsToCloseUpTheHand = 0.2f;
    AwaitRestingBoard(scenario);
    scenario.Seconds(SecondsToCloseUpTheHand);
    BoardPlayer(scenario).CheckAgainstRules();
}
