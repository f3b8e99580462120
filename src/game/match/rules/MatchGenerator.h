#pragma once

#include "game/match/rules/MatchBoardLogicalState.h"

#include <optional>
#include <vector>

class MatchContainer;
struct PairtileState;

struct MatchLevelDifficulty {
    DifficultyType Difficulty = DifficultyType::Easy;
    /// Steering begins when the pool holds at most this many items.
    int Target = 0;
};

/// Deals the face-down cards. Their items form a pool, from which each draws once, so the totals never change.
/// Nothing here is random: the same taps always deal the same cards.
class MatchGenerator {
public:
    static constexpr int MATCH_COUNT = 3;

    explicit MatchGenerator(PairtileState& state) : _state(state) {}

    void InitializeBoard();
    /// Deals the cards that the removal has turned up, and unlocks those that it has freed.
    void OnTileRemoved(const MatchBoardLogicalState::RemoveOperation& operation);
    /// Turns up one face-down card.
    void Deal(int index);
    /// For a card that leaves the board face down, as the item that it was laid out with.
    void Withdraw(int itemId);
    /// The item that steering gives a card that was laid out as `realCard`, or nothing while steering is off.
    std::optional<int> TryApplyDifficulty(int realCard) const;
    /// The hand's items, the most held first.
    static std::vector<int> CollapseArrangeHand(const MatchContainer& hand);

    const std::vector<int>& CardsToGive() const { return _cardsToGive; }

private:
    bool Holds(int itemId) const;

    PairtileState& _state;
    std::vector<int> _cardsToGive;
};
