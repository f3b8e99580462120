/*
 * Keeps the links between cards and what covers them, and reports what each removal or addition
 * changes. The constructor and later changes all build links through SetRelations, which looks
 * only at higher indexes that are present. Remove takes a card out, releases its children through
 * CheckStateChange and then shortens blinds; an uncovered object leaves in the same pass and
 * releases its own children. Add goes the other way and covers what lies below. The kinds, the
 * links and the list of top cards must change together, since the queries walk from that list down
 * the links.
 */
#include "game/match/rules/MatchBoardLogicalState.h"

#include "game/match/rules/PairtileBoard.h"

#include <ranges>
#include <utility>

MatchBoardLogicalState::MatchBoardLogicalState(const PairtileBoard& board) : _nodes(board.ArrayCount) {
    using enum BoardEntityType;
    // Runs from the top index down because SetRelations skips nodes whose kind is still None, so
    // everything above a card must have its kind first.
    for (int index = Count() - 1; index >= 0; --index) {
        const BoardEntityType type = board.EntityType[index];
        CardNode& node = _nodes[index];
        node.IsObject = type == HiddenObject;
        node.IsBlinds = node.IsObject && board.Specials[index] == MatchSpecialType::Blinds;
        const Size size = node.IsObject ? board.TileSize[index] : Size{CardSize, CardSize};
        node.Cells = {board.X[index], board.Y[index], size.SizeX, size.SizeY};
        // Other entity types keep the kind None and so never count as cover.
        if (type != Card && type != HiddenObject && type != PowerUp)
            continue;

        node.Kind = board.Z[index] == 0 ? ChildType::TopLevel : SetRelations(index);
        if (node.Kind == ChildType::TopLevel)
            _topLevel.push_back(index);
        if (node.IsBlinds)
            _blinds.push_back(index);
    }
}

// What lies over a cell that a nearer card covers is no parent: it lies on that nearer card.
MatchBoardLogicalState::ChildType MatchBoardLogicalState::SetRelations(int index) {
    // Old links go first, or a parent would list the child twice.
    Detach(index);
    CardNode& child = _nodes[index];
    _used.clear();
    // Goes from the nearest cover outwards. Take a card at 4,4 with one at 5,4 over it and another
    // at 4,4 above both. The near one shares column 5 and becomes a parent; the far one shares all
    // four cells, but these overlap column 5, so it is no parent and the result is Partial.
    for (int above = index + 1; above < Count(); ++above) {
        CardNode& candidate = _nodes[above];
        if (candidate.Kind == ChildType::None || !candidate.Cells.Overlaps(child.Cells))
            continue;
        const CellRect shared = candidate.Cells.SharedWith(child.Cells);
        if (std::ranges::none_of(_used, [&](const CellRect& used) { return used.Overlaps(shared); })) {
            candidate.Children.push_back(index);
            child.Parents.push_back(above);
            if (shared == child.Cells)
                return ChildType::Full;
        }
        _used.push_back(shared);
    }
    return child.Parents.empty() ? ChildType::TopLevel : ChildType::Partial;
}

void MatchBoardLogicalState::Detach(int index) {
    for (const int parent : _nodes[index].Parents)
        std::erase(_nodes[parent].Children, index);
    _nodes[index].Parents.clear();
}

// Refuses an index out of range, a card that is absent and any object, and returns an operation
// with Success false and no changes.
MatchBoardLogicalState::RemoveOperation MatchBoardLogicalState::Remove(int cardIndex, TileChangeReason reason) {
    if (cardIndex < 0 || cardIndex >= Count() || !IsPresent(cardIndex) || _nodes[cardIndex].IsObject)
        return {};
    CardNode& node = _nodes[cardIndex];
    if (node.Kind != ChildType::TopLevel && reason != TileChangeReason::Magnet)
        return {};

    RemoveOperation operation{true, cardIndex, node.Kind == ChildType::Full};
    operation.AllChildrenRemoved = node.Children;
    std::erase(_topLevel, cardIndex);
    // A magnet can pull a card from under others, so its parents must forget it too.
    Detach(cardIndex);
    // Must be None before the release, or SetRelations would link the children to this card again.
    node.Kind = ChildType::None;
    Release(node.Children, operation);
    // Checked by overlap and not through the links, because a removed card that lay over blinds
    // need not have been their parent. Blinds that the release has just uncovered are absent by
    // now and are skipped.
    for (const int blinds : _blinds) {
        if (IsPresent(blinds) && blinds < cardIndex && _nodes[blinds].Cells.Overlaps(node.Cells))
            ReduceBlinds(blinds, operation);
    }
    return operation;
}

// Takes the list by value because each child that is linked anew erases itself from the parent's
// own list during the loop. The order here also sets the order in which cards are reported as
// visible, and so the order in which the generator deals them.
void MatchBoardLogicalState::Release(std::vector<int> children, RemoveOperation& operation) {
    for (const int child : children | std::views::reverse)
        CheckStateChange(child, operation);
}

void MatchBoardLogicalState::CheckStateChange(int index, RemoveOperation& operation) {
    CardNode& node = _nodes[index];
    // An object that left a moment ago may have released it already.
    if (node.Parents.empty())
        return;
    const bool wasFaceDown = node.Kind == ChildType::Full;
    const ChildType cover = SetRelations(index);
    // A card that has been seen never turns face down again, even if pulling a near card leaves it
    // wholly under a farther one.
    node.Kind = cover == ChildType::Full && !wasFaceDown ? ChildType::Partial : cover;

    if (node.IsObject) {
        if (cover == ChildType::TopLevel) {
            // The object leaves before its children are checked, so they no longer see it as
            // cover. An object uncovered by this one is reported ahead of it.
            node.Kind = ChildType::None;
            Release(node.Children, operation);
            operation.HiddenObjectsRevealed.push_back(index);
        }
        return;
    }
    if (cover == ChildType::TopLevel) {
        _topLevel.push_back(index);
        operation.CardsBecameClickable.push_back(index);
    }
    // A face-down card freed completely is in both lists, clickable and visible.
    if (wasFaceDown && cover != ChildType::Full)
        operation.CardsBecameVisible.push_back(index);
}

// Frees rows from the high Y end and keeps at least one. With rows 2 to 4 and a card over row 3
// only, row 4 goes, the height drops from 3 to 2 and a reduction of 1 is reported.
void MatchBoardLogicalState::ReduceBlinds(int index, RemoveOperation& operation) {
    CellRect& cells = _nodes[index].Cells;
    const int height = cells.SizeY;
    while (cells.SizeY > 1 && !IsAnythingOver(index, {cells.X, cells.Y + cells.SizeY - 1, cells.SizeX, 1}))
        --cells.SizeY;
    if (cells.SizeY == height)
        return;
    // Runs after the height has changed, so that the children are measured against the shorter
    // blinds.
    Release(_nodes[index].Children, operation);
    operation.HiddenObjectsPartiallyRevealed.push_back({index, height - cells.SizeY});
}

bool MatchBoardLogicalState::IsAnythingOver(int index, const CellRect& cells) const {
    return std::ranges::any_of(std::views::iota(index + 1, Count()),
                               [&](int above) { return IsPresent(above) && _nodes[above].Cells.Overlaps(cells); });
}

MatchBoardLogicalState::AddOperation MatchBoardLogicalState::Add(int index, int x, int y) {
    _nodes[index].Cells = {x, y, CardSize, CardSize};
    return Add(index);
}

// Makes the card top level without looking above it, so nothing of a higher index may overlap its
// cells. Undoing removals in reverse order keeps to this.
MatchBoardLogicalState::AddOperation MatchBoardLogicalState::Add(int index) {
    AddOperation operation{index};
    _nodes[index].Kind = ChildType::TopLevel;
    _topLevel.push_back(index);
    for (int below = index - 1; below >= 0; --below) {
        CardNode& node = _nodes[below];
        if (!IsPresent(below) || !node.Cells.Overlaps(_nodes[index].Cells))
            continue;
        // The returned kind is dropped on purpose: a top card becomes Partial even when it is
        // wholly covered, and a face-down one stays face down.
        SetRelations(below);
        if (node.Kind == ChildType::TopLevel) {
            node.Kind = ChildType::Partial;
            std::erase(_topLevel, below);
            operation.NotClickable.push_back(below);
        }
    }
    return operation;
}

std::vector<MatchBoardLogicalState::LogicCard> MatchBoardLogicalState::GetAllCards() const {
    std::vector<LogicCard> cards;
    std::vector<bool> visited(_nodes.size());
    for (const int index : _topLevel)
        cards.push_back({index, true, true});
    for (size_t next = 0; next < cards.size(); ++next) {
        // A copy, because the push below may move the vector's storage.
        const LogicCard parent = cards[next];
        for (const int child : _nodes[parent.Index].Children) {
            // A card under two parents is listed once, and its visibility comes from the parent
            // that is reached first.
            if (!visited[child])
                cards.push_back({child, false, parent.Visible && !IsFullyCovered(child)});
            visited[child] = true;
        }
    }
    return cards;
}

std::vector<MatchBoardLogicalState::LogicCard> MatchBoardLogicalState::GetVisibleCards() const {
    std::vector<LogicCard> cards = GetAllCards();
    std::erase_if(cards, [](const LogicCard& card) { return !card.Visible; });
    return cards;
}

// Not the opposite of GetVisibleCards: a Partial card reached through a face-down parent is in
// neither list.
std::vector<int> MatchBoardLogicalState::GetInvisibleCards() const {
    std::vector<int> indexes;
    for (const LogicCard& card : GetAllCards()) {
        if (IsFullyCovered(card.Index) && !_nodes[card.Index].IsObject)
            indexes.push_back(card.Index);
    }
    return indexes;
}
