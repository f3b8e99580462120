#pragma once

#include "game/match/records/CardVisualData.h"

#include <algorithm>
#include <vector>

struct PairtileBoard;

/// A rectangle of grid cells.
struct CellRect {
    int X = 0;
    int Y = 0;
    int SizeX = 2;
    int SizeY = 2;

    bool Overlaps(const CellRect& other) const {
        return X < other.X + other.SizeX && other.X < X + SizeX && Y < other.Y + other.SizeY && other.Y < Y + SizeY;
    }
    /// Of two that overlap.
    CellRect SharedWith(const CellRect& other) const {
        const int x = std::max(X, other.X), y = std::max(Y, other.Y);
        return {x, y, std::min(X + SizeX, other.X + other.SizeX) - x, std::min(Y + SizeY, other.Y + other.SizeY) - y};
    }
    bool operator==(const CellRect&) const = default;
};

/// The cover tree: which card lies on which. It knows layout indexes and geometry, and nothing of items.
///
/// A card is covered while anything of a higher index overlaps it. Whenever a card loses a parent its links are made
/// again from what still lies over it, so it does not matter from where in a pile a card is pulled.
class MatchBoardLogicalState {
public:
    static constexpr int CardSize = 2;
    static constexpr int CardSizeSquared = CardSize * CardSize;

    /// `Full` is face down: wholly under one card or object ever since the level began.
    NESTED_ENUM(ChildType, None = 0, Partial, Full, TopLevel);

    struct CardNode {
        CellRect Cells;
        /// `None` while it is not on the board.
        ChildType Kind = ChildType::None;
        bool IsObject = false;
        bool IsBlinds = false;
        /// What lies directly on it, and what it lies directly on.
        std::vector<int> Parents, Children;
    };

    struct LogicCard {
        int Index = 0;
        bool Interactable = false;
        bool Visible = false;
    };

    struct RemoveOperation {
        bool Success = false;
        int RemovedCardIndex = 0;
        /// The card was pulled out before it had been dealt.
        bool WasFaceDown = false;
        std::vector<int> CardsBecameClickable;
        std::vector<int> CardsBecameVisible;
        std::vector<int> AllChildrenRemoved;
        std::vector<int> HiddenObjectsRevealed;
        std::vector<ReduceData> HiddenObjectsPartiallyRevealed;
    };

    struct AddOperation {
        int Index = 0;
        /// The cards that were on top until now.
        std::vector<int> NotClickable;
    };
    using UndoOperation = AddOperation;

    explicit MatchBoardLogicalState(const PairtileBoard& board);

    /// Only `Magnet` takes a card that is not on top. Objects leave by themselves, once nothing covers them.
    RemoveOperation Remove(int cardIndex, TileChangeReason reason);
    /// Objects that have left, rows of blinds that were freed and cards that were turned up stay as they are.
    UndoOperation Undo(const RemoveOperation& previous) { return Add(previous.RemovedCardIndex); }
    /// Lays a card that is not on the board on top, at its own cell or at another.
    AddOperation Add(int index);
    AddOperation Add(int index, int x, int y);

    /// Breadth first from the top, like the next two.
    std::vector<LogicCard> GetAllCards() const;
    std::vector<LogicCard> GetVisibleCards() const;
    std::vector<int> GetInvisibleCards() const;
    const std::vector<int>& GetClickableCards() const { return _topLevel; }
    bool IsFullyCovered(int index) const { return _nodes[index].Kind == ChildType::Full; }
    const CardNode& Node(int index) const { return _nodes[index]; }

private:
    int Count() const { return static_cast<int>(_nodes.size()); }
    bool IsPresent(int index) const { return _nodes[index].Kind != ChildType::None; }
    ChildType SetRelations(int index);
    void Detach(int index);
    void Release(std::vector<int> children, RemoveOperation& operation);
    void CheckStateChange(int index, RemoveOperation& operation);
    void ReduceBlinds(int index, RemoveOperation& operation);
    bool IsAnythingOver(int index, const CellRect& cells) const;

    std::vector<CardNode> _nodes;
    std::vector<int> _topLevel;
    std::vector<int> _blinds;
    /// Scratch space of `SetRelations`.
    std::vector<CellRect> _used;
};
