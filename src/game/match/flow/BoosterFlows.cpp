/*
 * Builds the animation graphs for undo, super undo, the bomb, the magnet and the magnifier. Each
 * flow puts the nodes that begin it into `start`, and the commands run later, when the queue
 * reaches their nodes. Board data is partly changed while the graph is being built, so the order
 * in which nodes are made matters as much as the order in which they play.
 */
#include "game/match/flow/PairtileLevelAnimationService.h"

#include "game/match/board/Pairtile.h"
#include "game/match/flow/Steps.h"

bool PairtileLevelAnimationService::MakeUndoFlow(const HandItemUndoSignal& undo, NodeList& start) {
    // The two nodes are not linked, so the hand closes up while the undone card travels.
    start = {MakeUndoNode(undo), AlignHandAnimation()};
    return true;
}

NodePtr PairtileLevelAnimationService::MakeUndoNode(const HandItemUndoSignal& undo) {
    // The visuals change now, while the node is built. The lambda keeps its own copy of the
    // signal, since it runs later.
    Board().SetVisuals(undo.VisualChanges);
    return Steps::Make([=, this] { return _matchBoardCommands->Undo(undo); });
}

bool PairtileLevelAnimationService::MakeSuperUndoFlow(const SuperUndoCardsAddedSignal& added, NodeList& start) {
    start = {MakeSuperUndoNode(added), AlignHandAnimation()};
    return true;
}

NodePtr PairtileLevelAnimationService::MakeSuperUndoNode(const SuperUndoCardsAddedSignal& added) {
    const CardList cards = Board().TryRemoveFromCollection(added.RemovedFromHand);
    // The two lists are matched by index: the first card removed from the hand goes to the first
    // super undo address. There must be an address for each card, as `at` throws otherwise.
    for (size_t i = 0; i < cards.size(); ++i) {
        Board().RemoveCardFromVisualHand(*cards[i]);
        Board().AddCard(*cards[i], added.AddedToSuperUndo.at(i));
    }
    return Steps::Make([=, this] { return _matchBoardCommands->SuperUndo(cards); });
}

// The bomb

bool PairtileLevelAnimationService::MakeBombFlow(const SpecialBombSignal& bomb, NodeList& start) {
    start = {WithInputBlocked({MakeBombNode(bomb)})};
    return true;
}

NodePtr PairtileLevelAnimationService::MakeBombNode(const SpecialBombSignal& bomb) {
    // The number of uses left is shown first, and the bomb sets off once that step has ended.
    const NodePtr spend = Steps::Make([this, left = bomb.UsesLeft] {
        _matchBoardCommands->SwitchSpecialButtonViewState(MatchSpecialType::Bomb, left);
    });
    const NodePtr flight = spend->AddChild(Steps::Make([this, index = bomb.EpicenterIndex] {
        return _matchBoardCommands->MoveBombToCard(TileAddress::Board(index));
    }));
    // Both steps hang from the flight, so the explosion and the throwing of the cards start
    // together when the bomb arrives.
    flight->AddChild(Steps::Make([this] { return _matchBoardCommands->ExplodeBomb(); }));
    flight->AddChild(Steps::Make([=, this] { return _matchBoardCommands->BombMoveCards(bomb); }));
    return spend;
}

// The magnet and the magnifier. A pull is made before its collapse, which takes the cards' addresses away.

template <class Signal>
NodePtr PairtileLevelAnimationService::MakePullNode(const Signal& signal) {
    // The cards are looked up now and kept in the lambda, because their addresses may no longer
    // lead to them when the step plays. The list is also handed to the step, where
    // `BehindGathering` can find it as its output.
    const CardList cards = Board().GetCards(signal.CombinedCards);
    return Steps::Make([=, this] { return _matchBoardCommands->GoToMagnetHand(cards, signal.VisualChanges); }, signal,
                       cards);
}

NodePtr PairtileLevelAnimationService::MakeMagnetNode(const SpecialMagnetSignal& magnet) {
    const NodePtr spend = Steps::Make([this, left = magnet.UsesLeft] {
        _matchBoardCommands->SwitchSpecialButtonViewState(MatchSpecialType::Magnet, left);
    });
    spend->AddChild(Steps::Make([this] { return _matchBoardCommands->MagnetUse(); }));
    // Linked after `MagnetUse`, so it is the newest child. `ChildToLastChildren` follows the
    // newest child, and a step hung that way therefore waits for the pull.
    spend->AddChild(MakePullNode(magnet));
    return spend;
}

bool PairtileLevelAnimationService::MagnetToMatchFlow(const SpecialMagnetSignal& magnet, const CardsMatchSignal& match,
                                                      NodeList& start) {
    // The braces guarantee evaluation from left to right, so the pull finds its cards before
    // `MakeMatchNode` takes them out of the collection. The flows below rely on the same rule, and
    // ordinary function arguments would not give it.
    start = {Steps::Chain({MakeMagnetNode(magnet), MakeMatchNode(match)})};
    return true;
}

bool PairtileLevelAnimationService::MakeMagnetToTargetFlow(const SpecialMagnetSignal& magnet,
                                                           const MergeToTarget& merge, NodeList& start) {
    // The merge node removes the cards from the collection as soon as it is made, so it has to
    // stay second in the braces.
    start = {WithInputBlocked({MakeMagnetNode(magnet), MakeHandToMergeTargetNode(merge)})};
    return true;
}

bool PairtileLevelAnimationService::MakeMagnetToGridFlow(const SpecialMagnetSignal& magnet, const MergeToGrid& merge,
                                                         NodeList& start) {
    start = {WithInputBlocked({MakeMagnetNode(magnet), MakeHandToMergeGridNode(merge)})};
    return true;
}

bool PairtileLevelAnimationService::MagnifierToMatchFlow(const MagnifierUsedSignal& used, const CardsMatchSignal& match,
                                                         NodeList& start) {
    // There is no button to update here, so the flow begins with the pull itself.
    start = {WithInputBlocked({MakePullNode(used), MakeMatchNode(match)})};
    return true;
}

bool PairtileLevelAnimationService::MakeMagnifierToTargetFlow(const MagnifierUsedSignal& used,
                                                              const MergeToTarget& merge, NodeList& start) {
    start = {WithInputBlocked({MakePullNode(used), MakeHandToMergeTargetNode(merge)})};
    return true;
}

bool PairtileLevelAnimationService::MakeMagnifierToGridFlow(const MagnifierUsedSignal& used, const MergeToGrid& merge,
                                                            NodeList& start) {
    // Making the merge node removes the merged cards and spawns the new one, so the pull must
    // already have its cards by then.
    start = {WithInputBlocked({MakePullNode(used), MakeHandToMergeGridNode(merge)})};
    return true;
}
