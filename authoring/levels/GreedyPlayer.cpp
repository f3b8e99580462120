/*
 * Plays a sublevel by scoring the clickable cards before each tap and taking the best. Play
 * recounts the copies in the hand and within reach every turn, and Score relies on those counts
 * being current.
 */
#include "authoring/levels/GreedyPlayer.h"

#include "authoring/levels/Source.h"
#include "engine/system/Random.h"

#include <algorithm>

namespace levels {

std::optional<std::vector<int>> GreedyPlayer::Play(const LevelSetup& setup, Random& random) {
    // Both references follow the running game, so each tap updates the loop's conditions.
    const PairtileState& state = _game.Start(setup);
    const std::vector<int>& clickable = state.MatchBoardLogicalState.GetClickableCards();
    const int items = std::max(BirdItem, std::ranges::max(setup.Layout.ItemId)) + 1;
    std::vector<int> taps;
    while (!state.Won && !state.Hand.IsFull() && !clickable.empty()) {
        _held.assign(items, 0);
        _free.assign(items, 0);
        for (const TileData& card : state.Hand.Cards)
            ++_held[card.ItemId];
        for (const int index : clickable)
            ++_free[state.Board.Visuals[index]];

        // The noise decides between cards that look about as good.
        std::pair best{-1, 0};
        // The noise is at most 47, so a lead of 3 points, worth 48, always decides.
        for (const int index : clickable)
            best = std::max(best, {Score(index) * 16 + random.Next(48), index});
        taps.push_back(best.second);
        _game.Tap(best.second);
    }
    return state.Won ? std::optional(taps) : std::nullopt;
}

int GreedyPlayer::Score(int index) const {
    const PairtileState& state = _game.State();
    if (state.Board.EntityType[index] == BoardEntityType::PowerUp)
        return 1000;
    const int item = state.Board.Visuals[index];
    const int missing = MatchContainer::CARDS_TO_COLLAPSE - _held[item];
    // A match in reach needs its missing copies free and enough room in the hand. One missing
    // scores 490, two score 480.
    if (missing <= _free[item] && missing <= state.Hand.MaxSlots - state.Hand.Count())
        return 500 - 10 * missing;

    int score = 6 * _held[item] + 4 * _free[item];
    const MatchBoardLogicalState& tree = state.MatchBoardLogicalState;
    for (const int below : tree.Node(index).Children) {
        // Another card still covers this one, so the tap would not free it.
        if (tree.Node(below).Parents.size() > 1)
            continue;
        ++score;
        if (tree.IsFullyCovered(below))
            continue;
        const int next = state.Board.Visuals[below];
        if (_held[next] + _free[next] >= 2)
            score += 4 + 3 * _held[next];
    }
    return score;
}

} // namespace levels
