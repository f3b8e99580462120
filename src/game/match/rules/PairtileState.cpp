/*
 * Builds the state of one level from its setup and answers questions about it without changing it.
 * The board arrays hold each tile's looks and state, the logical state tells what covers it, and
 * the recipes and targets decide what a merge leads to. Tile addresses from the board, the hand or
 * the super-undo slots can all be turned back into a board index.
 */
#include "game/match/rules/PairtileState.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(PairtileHolder);

namespace {

PairtileCardSetup MakeCardSetup(const LevelSetup& setup) {
    PairtileCardSetup cards;
    for (const auto& [target, count] : setup.Level.Targets) {
        if (target.ItemType == MatchItem::Type::Card)
            cards.TargetRelatedCards.insert(target.ID);
        if (target.ItemType == MatchItem::Type::Recipe) {
            // The target itself is left out. With recipes 1 to 2 and 2 to 3 and target 3, the set
            // gains 1 and 2, so CanMergeBoardItems answers for those two but not for 3.
            const std::vector<int> chain = setup.Recipes.GetFullRecipe(target.ID, false);
            cards.TargetRelatedCards.insert(chain.begin(), chain.end());
        }
    }
    for (const int item : setup.Layout.ItemId) {
        // A linear search instead of a set keeps the order of first appearance: items 5, 3, 5 give
        // 5, 3.
        if (std::ranges::find(cards.PossibleCards, item) == cards.PossibleCards.end())
            cards.PossibleCards.push_back(item);
    }
    return cards;
}

} // namespace

// Members are built in the order of their declaration, not of this list. Board must stay declared
// before MatchBoardLogicalState, which is built from it.
PairtileState::PairtileState(const LevelSetup& setup, ::LevelSubData subData)
    : LevelSubData(subData),
      GameId(setup.Layout.Info),
      PairtileLevelInfo(setup.Level),
      Recipes(setup.Recipes),
      Board(setup.Layout),
      MatchBoardLogicalState(Board),
      CardSetup(MakeCardSetup(setup)),
      Target(setup.Level.Targets),
      Specials(setup.Specials),
      Difficulty(setup.Difficulty) {
    // Generator takes a reference to this state before Target, Specials and Difficulty exist, so
    // its work waits for the constructor body, where every member is ready.
    Generator.InitializeBoard();
}

CardVisualData PairtileState::GetCardVisualData(int index) const {
    const auto isDrape = [&](int parent) {
        return Board.Specials[parent] == MatchSpecialType::Curtain ||
               Board.Specials[parent] == MatchSpecialType::Blinds;
    };
    const auto& node = MatchBoardLogicalState.Node(index);
    // The index must lie on the board, as none of the array reads check it. A fully covered card
    // does not count as covered if even one of its parents is a curtain or blinds, and an object
    // never does.
    return {
        .VisualId = Board.Visuals[index],
        .SpecialId = Board.SpecialIds[index],
        .Interactable = Board.States[index] == MatchTileState::Clickable,
        .IsCovered = !node.IsObject && MatchBoardLogicalState.IsFullyCovered(index) &&
                     std::ranges::none_of(node.Parents, isDrape),
        .Type = Board.EntityType[index],
        .SpecialType = Board.Specials[index],
        .SizeX = Board.TileSize[index].SizeX,
        .SizeY = Board.TileSize[index].SizeY,
    };
}

CardPositionData PairtileState::GetCardPosition(int index) const {
    return {{Board.X[index], Board.Y[index], Board.Z[index]}, {Board.OffsetX[index], Board.OffsetY[index]}};
}

std::vector<CardVisualChange> PairtileState::GetVisualChanges(const std::vector<int>& indexes) const {
    std::vector<CardVisualChange> changes;
    changes.reserve(indexes.size());
    for (const int index : indexes)
        changes.push_back(GetVisualChange(index));
    return changes;
}

BoardCards PairtileState::GetBoardCards() const {
    BoardCards board;
    for (int index = 0; index < Board.ArrayCount; ++index) {
        if (Board.IsInPlay(index))
            board.Cards.push_back({TileAddress::Board(index), GetCardVisualData(index), GetCardPosition(index)});
    }
    return board;
}

// A board address is only checked for range, so a card that has already been taken still gives its
// index. The other two places look up what they hold and give nothing for an empty slot.
std::optional<int> PairtileState::GetBoardIndex(TileAddress address) const {
    switch (address.Location) {
    case TileLocation::Board: return Board.Contains(address.Index) ? std::optional(address.Index) : std::nullopt;
    case TileLocation::Hand: return Hand.GetBoardIndex(address.Index);
    case TileLocation::SuperUndo: return ExtraBoard.GetBoardIndex(address.Index);
    default: return std::nullopt;
    }
}

bool PairtileState::IsClickValid(int index) const {
    // The range check comes first, so a bad index never reaches States.
    return Board.Contains(index) && Board.States[index] == MatchTileState::Clickable;
}

// Answers only for the last step of a chain. With 1 to 2 to 3 and target 3, item 2 gives 3 and
// item 1 gives nothing, while CanMergeBoardItems answers for both.
std::optional<int> PairtileState::IsTargetAfterMerge(int itemId) const {
    const auto result = Recipes.ResultOf(itemId);
    return result && Target.IsTarget(MatchItem::Recipe(*result)) ? result : std::nullopt;
}

std::optional<int> PairtileState::CanMergeBoardItems(int itemId) const {
    return CardSetup.TargetRelatedCards.contains(itemId) ? Recipes.ResultOf(itemId) : std::nullopt;
}

int PairtileState::GetEmptyMergeTileIndex() const {
    for (int index = 0; index < Board.ArrayCount; ++index) {
        // The lowest free index wins. Callers must test for -1 before they use the result as an
        // index.
        if (Board.EntityType[index] == BoardEntityType::Merge && Board.States[index] == MatchTileState::Unassigned)
            return index;
    }
    return -1;
}
