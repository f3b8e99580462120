/*
 * Plays match levels through `BoardPlayer`: it picks and launches a level, taps cards and compares
 * the board with the rules. The solving commands share `FollowSolution`, which walks the stored
 * solution of the open level and asks a callback after each tap whether to stop. One passes a
 * budget of taps, the other a flag that a signal raises.
 */
#include "engine/di/SignalBus.h"
#include "game/match/board/Pairtile.h"
#include "game/match/rules/PairtileState.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/LevelSolutions.h"
#include "tests/support/Scenario.h"

namespace {

void AwaitRestingBoard(Scenario& scenario) {
    const BoardPlayer player(scenario);
    scenario.Await([&] { return player.IsOpen() && player.IsIdle(); }, "the board did not come to rest");
}

/// Taps those cards of the stored solution that are still on the board. True if `isOver` stopped it after some tap.
bool FollowSolution(Scenario& scenario, const std::function<bool()>& isOver) {
    BoardPlayer player(scenario);
    // A level already won does not count, so the solution is looked up for a level still being
    // played.
    scenario.Await([&] { return player.IsOpen() && !player.State().Won; }, "no level opened");
    for (const int index : LevelSolutions().at(player.State().GameId)) {
        // Skipping collected cards lets a later call carry on where an earlier one stopped.
        if (player.State().Board.States[index] == MatchTileState::Collected)
            continue;
        player.TapCard(TileAddress::Board(index));
        if (player.State().Board.IsInPlay(index))
            Fail("the tap on card {} did not take it", index);
        if (isOver())
            return true;
    }
    return false;
}

} // namespace

SCENARIO_COMMAND("set-level N") {
    BoardPlayer(scenario).SetLevel(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("launch-level") {
    BoardPlayer(scenario).Launch();
}

SCENARIO_COMMAND("solve-level [TAPS]") {
    // With TAPS 3 the callback counts 2, 1, 0 and stops after the third tap. The check follows the
    // tap, so 0 still takes one card.
    int64_t tapsLeft = line.Count() > 0 ? line.Integer(0) : INT64_MAX;
    // A win is demanded only when the solution ran to its end; stopping on the budget is a
    // success.
    if (!FollowSolution(scenario, [&] { return --tapsLeft <= 0; }) && !BoardPlayer(scenario).State().Won)
        Fail("the stored solution did not win");
}

SCENARIO_COMMAND("solve-until MOMENT") {
    Owner listener;
    bool hasCome = false;
    // Only the signal whose name matches is subscribed to, so an unknown moment never raises the
    // flag and the command ends in a failure.
    const auto listenFor = [&]<class Signal>(std::string_view moment) {
        if (line.Text(0) == moment)
            scenario.Get<SignalBus>().Subscribe<Signal>(&listener, [&] { hasCome = true; });
    };
    listenFor.operator()<HiddenObjectCollectedSignal>("HiddenObjectCollected");
    listenFor.operator()<HiddenObjectAffectedSignal>("BlindsRolled");
    listenFor.operator()<HandItemsCollapseAndMoveToMergeSignal>("MergedToBoard");
    listenFor.operator()<MergeItemsCollapseAndMoveToStageTargetSignal>("MergedToTarget");
    listenFor.operator()<TargetSpecialMatchedSignal>("BirdsMatched");
    listenFor.operator()<SpecialProgressResetSignal>("SpecialEarned");
    // At a person's pace, so that nothing is left playing from the taps before.
    const auto isOver = [&] {
        if (!hasCome)
            scenario.Seconds(0.3f);
        // The flag is read afresh, because the signal may come during the pause rather than within
        // the tap.
        return hasCome;
    };
    if (!FollowSolution(scenario, isOver))
        Fail("the solution has no such moment");
}

SCENARIO_COMMAND("tap-free-card") {
    BoardPlayer player(scenario);
    for (const auto& card : player.Board().GetCards(TileLocation::Board))
        if (card->Look().Type == BoardEntityType::Card && card->Look().Has(CardVisual::Interactable))
            return player.TapCard(card->Address);
    Fail("no card is free");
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
