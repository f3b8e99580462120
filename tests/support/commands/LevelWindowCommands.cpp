/*
 * Plays a level badly or to a purpose, by running other scenario commands in loops. fill-hand
 * repeats tap-worst-card until the hand holds enough cards, and charge-special repeats solve-level
 * until the special has a use.
 */
#include "engine/base/Format.h"
#include "game/match/rules/PairtileState.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/Scenario.h"

namespace {

/// One that a super undo has lifted, or else the free card of which the hand holds the fewest.
TileAddress WorstCard(const PairtileState& state) {
    if (!state.ExtraBoard.ExtraTiles.empty())
        return TileAddress::SuperUndo(state.ExtraBoard.ExtraTiles.rbegin()->first);
    std::vector<BoardCardInitData> cards = state.GetBoardCards().Cards;
    std::erase_if(cards, [&](const auto& card) {
        return !state.IsClickValid(card.Location.Index) || card.VisualData.Type != BoardEntityType::Card;
    });
    if (cards.empty())
        Fail("no card is free");
    const auto held = [&](const auto& card) { return state.Hand.CountOf(card.VisualData.VisualId); };
    // Among equals the first wins: with 2, 1 and 1 held, the second card is chosen. `cards` is a
    // local vector, so the erasing above leaves the state's own cards alone.
    return std::ranges::min(cards, {}, held).Location;
}

} // namespace

SCENARIO_COMMAND("tap-worst-card") {
    BoardPlayer player(scenario);
    player.TapCard(WorstCard(player.State()));
}

SCENARIO_COMMAND("fill-hand [CARDS]") {
    const BoardPlayer player(scenario);
    scenario.Await([&] { return player.IsOpen(); }, "no level opened");
    while (player.State().Hand.Count() < (line.Count() > 0 ? line.Integer(0) : PairtileState::HandSlots))
        scenario.Run("tap-worst-card");
}

SCENARIO_COMMAND("charge-special TYPE") {
    const auto type = ParseEnum<MatchSpecialType>(line.Text(0)).value();
    // The state is read anew on each round, through a fresh BoardPlayer.
    while (BoardPlayer(scenario).State().Specials.GetUsageCount(type) == 0)
        scenario.Run("solve-level 1");
}
