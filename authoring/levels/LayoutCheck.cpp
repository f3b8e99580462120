/*
 * Checks a finished sublevel against the rules of the game and throws at the first one broken. The
 * plain checks of the setup come first, because building the state and the loops over it index the
 * arrays side by side. After that each piece is checked for its place and its item, and the merge
 * slots are counted for the board as a whole.
 */
#include "authoring/levels/LayoutCheck.h"

#include "authoring/levels/Source.h"
#include "engine/base/Format.h"
#include "game/match/rules/PairtileState.h"

#include <algorithm>

namespace levels {

namespace {

using enum BoardEntityType;

// The text states the rule that should hold, not what went wrong.
void Require(bool holds, const char* rule) {
    if (!holds)
        Fail("it breaks a rule: {}", rule);
}

void CheckPlace(const PairtileState& state, int index) {
    const PairtileBoard& board = state.Board;
    const auto& node = state.MatchBoardLogicalState.Node(index);
    const CellRect cells = node.Cells;
    Require(cells.X >= 0 && cells.Y >= 0 && std::max(cells.X + cells.SizeX, cells.Y + cells.SizeY) <= LastCell + 2,
            "everything is on the grid");

    bool covered = false, covers = false;
    for (int other = 0; other < board.ArrayCount; ++other) {
        // Later pieces lie on top, so an overlap with a higher index covers this piece and one
        // with a lower index is covered by it.
        if (other != index && state.MatchBoardLogicalState.Node(other).Cells.Overlaps(cells))
            (other > index ? covered : covers) = true;
    }
    Require(covered == (board.Z[index] != 0), "Z is 0 exactly when nothing covers");
    if (board.EntityType[index] == HiddenObject) {
        const auto isObject = [&](int parent) { return board.EntityType[parent] == HiddenObject; };
        Require(covered && std::ranges::none_of(node.Parents, isObject), "an object lies under cards alone");
    }
    if (board.EntityType[index] == Merge) {
        Require(!covered && !covers, "a merge slot overlaps nothing");
        // Looking one piece ahead is enough: if each slot is followed by another or by the end, no
        // other piece can come after a slot.
        Require(index + 1 == board.ArrayCount || board.EntityType[index + 1] == Merge, "merge slots come last");
    }
}

void CheckItem(const PairtileState& state, int index) {
    const PairtileBoard& board = state.Board;
    const BoardEntityType type = board.EntityType[index];
    const MatchSpecialType special = board.Specials[index];
    // Counted over the whole board, so the check for a card also fails when another kind of piece
    // shares its item.
    const auto copies = std::ranges::count(board.Visuals, board.Visuals[index]);
    const bool isBird = special == MatchSpecialType::TargetTile && board.SpecialIds[index] == MatchItem::BirdTile;
    if (type == Card)
        Require(copies % MatchGenerator::MATCH_COUNT == 0, "items come in threes");
    else if (type != Merge)
        Require(copies == 1, "an object or a power-up has an item of its own");
    if (special == MatchSpecialType::Curtain || special == MatchSpecialType::Blinds)
        Require(board.SpecialIds[index] == 1, "curtains and blinds have the id 1");
    // Works both ways: a bird without the mark fails, and so does the mark on another item.
    Require(isBird == (board.Visuals[index] == BirdItem), "every bird is marked");
    if (state.MatchBoardLogicalState.IsFullyCovered(index))
        Require(type == Card && !isBird, "only plain cards are face down");
}

void CheckMergeSlots(const PairtileState& state) {
    const PairtileBoard& board = state.Board;
    std::ptrdiff_t merges = 0;
    for (const int item : state.CardSetup.PossibleCards) {
        auto copies = std::ranges::count(board.Visuals, item);
        // The quotient is both the merges of this step and the copies that go into the next one.
        // Nine copies give 3 merges, and 3 more copies to follow up; the merge that makes the
        // target needs no slot.
        for (int step = item; state.CanMergeBoardItems(step) && !state.IsTargetAfterMerge(step);
             step = *state.CanMergeBoardItems(step))
            merges += copies /= MatchGenerator::MATCH_COUNT;
    }
    Require(std::ranges::count(board.EntityType, Merge) == merges, "there is one slot for each merge");
    Require(merges == 0 || std::ranges::count(board.Specials, MatchSpecialType::Bomb) == 0,
            "bombs and merge slots do not mix");
}

} // namespace

void CheckLayout(const LevelSetup& setup) {
    Require(setup.Layout.IsWellFormed(), "all arrays are equally long");
    Require(setup.Level.Targets.size() <= 3, "the panel has three slots for targets");
    const PairtileState state(setup);
    for (int index = 0; index < state.Board.ArrayCount; ++index) {
        CheckPlace(state, index);
        CheckItem(state, index);
    }
    CheckMergeSlots(state);
}

} // namespace levels
