/*
 * Builds the animation graphs for cards that move, are collected, match or merge. The board's
 * collection is updated while a graph is built, and the nodes keep references to the cards so that
 * they can still be animated later. `_collapsed` holds the cards of the latest match or merge, and
 * `BehindGathering` uses it to make a collapse wait for cards still on their way. A handler
 * returns false when it finds no card or match to act on.
 */
#include "game/match/flow/PairtileLevelAnimationService.h"

#include "game/match/board/Pairtile.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/flow/Steps.h"

namespace {

// Stores the result as the step's output, which `AnimationDone` passes to the children as input.
// The pointer stays valid because the running node is held until its task ends.
Async<> KeepMergeResult(Async<AfterMergeInfo> merge, QueueAnimation* step) {
    step->Output = co_await merge;
}

} // namespace

// Moves

bool PairtileLevelAnimationService::OnTileMove(const CardMoveSignal& move, NodeList& start) {
    // The card must be fetched before `UpdateLocation`, while the source address still leads to
    // it.
    const Ref<CardData> card = Board().GetCard(move.Source);
    if (!card)
        return false;
    Board().UpdateLocation(move.Source, move.Destination);

    const TileLocation to = move.Destination.Location;
    // For these destinations only the location is updated. No step is made here, and the signal
    // still counts as handled.
    if (to == TileLocation::Board || to == TileLocation::SuperUndo || to == TileLocation::Target)
        return true;
    start = {Steps::Make([=, this] { return _matchBoardCommands->MoveTile(*card, move); }, move, CardList{card})};
    // The hand makes room while the card is moving, as the two nodes are not linked.
    if (to == TileLocation::Hand)
        start.push_back(AlignHandAnimation());
    return true;
}

/// A power-up goes once it has reached its badge, and an object that no target asks for goes where it lies.
bool PairtileLevelAnimationService::OnTileDisappear(const CardDisappearSignal& gone, NodeList& start) {
    const NodePtr move = FindMove(gone.Data);
    // If a move is still queued, the card is taken from that step's output, a list of one.
    // Otherwise it is looked up by its data and removed from the collection.
    const Ref<CardData> card = move ? std::any_cast<const CardList&>(move->Queue.Output).front()
                                    : Ref<CardData>(Board().TryRemoveFromCollection(gone.Data));
    if (!card)
        return false;
    start = {Steps::Make([=, this] { return _matchBoardCommands->DisappearTile(card); })};
    // The node is then both in `start` and behind the move. `PlayNode` ignores it while it has a
    // parent, so it starts only after the move.
    if (move)
        move->AddChild(start.front());
    return true;
}

bool PairtileLevelAnimationService::MakeSimpleCardCollectFlow(const CardCollectedSignal& collected, NodeList& start) {
    start = {MakeCardCollectedNode(collected), AlignHandAnimation()};
    return true;
}

NodePtr PairtileLevelAnimationService::MakeCardCollectedNode(const CardCollectedSignal& collected) {
    // The location is updated first, as the next line looks the card up at its destination.
    Board().UpdateLocation(collected.Source, collected.Destination);
    const Ref<CardData> card = Board().GetCard(collected.Destination);
    // The tag holds the index the card came from, so this step can be found by it while it is
    // queued.
    return Steps::Make([=, this] { return _matchBoardCommands->GoToHand(collected, *card); },
                       PairtileAnimationArgument{MatchAnimationType::GoingToHand, collected.Source.Index},
                       CardList{card});
}

// Matches

bool PairtileLevelAnimationService::OnTilesMatch(const CardsMatchSignal& match, NodeList& start) {
    // `MakeMatchNode` runs first and fills `_collapsed`, which `BehindGathering` then reads.
    start = {BehindGathering(MakeMatchNode(match))};
    // The new node has to be excluded, because `BehindGathering` may already have linked it into
    // the queue, where it would be found as its own predecessor. With an earlier match as a second
    // parent, it waits for both.
    if (const NodePtr earlier = _animationQueueService->Find([&](const AnimationNode& node) {
            return &node != start.front().get() && std::any_cast<CardsMatchSignal>(&node.Queue.Argument);
        }))
        earlier->AddChild(start.front());
    return true;
}

/// The hand closes up as soon as the cards have popped. That is the node's last leaf.
NodePtr PairtileLevelAnimationService::MakeMatchNode(const CardsMatchSignal& match) {
    // The cards leave the collection now, but stay visible until `RemoveMatchCards` plays.
    const CardList cards = _collapsed = Board().TryRemoveFromCollection(match.MergeCards);
    const NodePtr pop = Steps::Make([=, this] { return _matchBoardCommands->MatchCards(cards); }, match);
    pop->AddChild(Steps::Make([=, this] { return _matchBoardCommands->RemoveMatchCards(cards); }));
    pop->AddChild(AlignHandAnimation());
    return pop;
}

bool PairtileLevelAnimationService::MakeGetCoinsForMatch(const GetCoinsForMatchSignal& coins, NodeList&) {
    // The coins belong to the match with the same source. Their step is linked straight to that
    // match, so `start` is left alone, and without such a match the result is false.
    const NodePtr match = _animationQueueService->FindWithMatchingArgument<CardsMatchSignal>(
        [&](const CardsMatchSignal& signal) { return signal.Source == coins.Source; });
    if (match)
        match->AddChild(Steps::Make([=, this] { _matchBoardCommands->GetCoinsForMatch(coins); }));
    return match != nullptr;
}

NodePtr PairtileLevelAnimationService::BehindGathering(NodePtr collapse) {
    // Looks for a queued step that carries at least one of the collapsing cards. If A, B and C
    // collapse while C is still flying to the hand, the step that carries C is found.
    const NodePtr gathering = _animationQueueService->Find([this](const AnimationNode& node) {
        const auto* cards = std::any_cast<CardList>(&node.Queue.Output);
        return cards && std::ranges::find_first_of(*cards, _collapsed) != cards->end();
    });
    // With no such step, the collapse is returned unlinked and can start at once.
    return gathering ? gathering->AddChild(std::move(collapse)) : collapse;
}

// Merges

bool PairtileLevelAnimationService::MakeHandToTargetFlow(const CardCollectedSignal& collected,
                                                         const MergeToTarget& merge, NodeList& start) {
    // This must come first: it moves the collected card to its place in the hand, where the merge
    // then looks for it. It also puts the collecting node at the front of `start`, so the merge
    // begins when the card has arrived.
    MakeSimpleCardCollectFlow(collected, start);
    start.front()->AddChild(MakeHandToMergeTargetNode(merge));
    return true;
}

bool PairtileLevelAnimationService::MakeHandToGridFlow(const CardCollectedSignal& collected, const MergeToGrid& merge,
                                                       NodeList& start) {
    MakeSimpleCardCollectFlow(collected, start);
    start.front()->AddChild(MakeHandToMergeGridNode(merge));
    return true;
}

bool PairtileLevelAnimationService::MakeMergeToTargetFlow(const MergeToTarget& merge, NodeList& start) {
    // Here no card is collected by the same flow, so the merge waits only if one of its cards is
    // still on the way, or if another merge is queued.
    start = {BehindGathering(MakeHandToMergeTargetNode(merge))};
    return true;
}

bool PairtileLevelAnimationService::MakeMergeToGridFlow(const MergeToGrid& merge, NodeList& start) {
    start = {BehindGathering(MakeHandToMergeGridNode(merge))};
    return true;
}

/// Merges play one after another. The node's children get an `AfterMergeInfo`.
NodePtr PairtileLevelAnimationService::MakeMergeNode(const std::vector<TileAddress>& addresses, bool isMagnet) {
    constexpr PairtileAnimationArgument tag{MatchAnimationType::Merging};
    // The cards are taken out now and remembered in `_collapsed` for a `BehindGathering` call
    // around this node.
    const CardList cards = _collapsed = Board().TryRemoveFromCollection(addresses);
    const NodePtr merge = Steps::Make(
        [=, this](QueueAnimation& step) { return KeepMergeResult(_matchBoardCommands->Merge(cards, isMagnet), &step); },
        tag);
    // All merges carry the same tag. The new node is not linked to the queue yet, so the search
    // cannot return the node itself.
    if (const NodePtr earlier = _animationQueueService->FindNodeWithArgument(tag))
        earlier->AddChild(merge);
    return merge;
}

NodePtr PairtileLevelAnimationService::MakeHandToMergeTargetNode(const MergeToTarget& merge) {
    const auto fly = [this, entry = merge.ModifiedState](QueueAnimation& step) {
        // The cast throws if the input is anything else, so this step must hang directly from the
        // merge node, whose output is an `AfterMergeInfo`.
        const auto info = std::any_cast<AfterMergeInfo>(step.Input);
        MatchBoardCommands& commands = *_matchBoardCommands;
        // A magnet merge ends at the magnet's hand, and other merges end at a slot of the player's
        // hand, so the flight starts from there.
        return commands.GoToTarget(entry, info.IsMagnet
                                              ? commands.GetTargetMovementStartPositionMagnet()
                                              : commands.GetTargetMovementStartPositionHandMerge(info.PositionIndex));
    };
    const NodePtr node = MakeMergeNode(merge.MergeCards, merge.IsMagnet);
    node->AddChild(AlignHandAnimation());
    // Linked last, so a step added by `ChildToLastChildren` waits for the flight to the target,
    // not for the hand to close up.
    node->AddChild(Steps::Make(fly, Steps::ToTarget(merge.ModifiedState.Index)));
    return node;
}

NodePtr PairtileLevelAnimationService::MakeHandToMergeGridNode(const MergeToGrid& merge) {
    const auto fly = [this, newCard = merge.NewCard](QueueAnimation& step) {
        // Works on a copy of the merge result, to which the new card is added before the flight to
        // the grid.
        auto info = std::any_cast<AfterMergeInfo>(step.Input);
        info.NewCard = newCard;
        return _matchBoardCommands->MergeGoToGrid(info);
    };
    // Making this node takes the merged cards out of the collection, so they are gone before the
    // new card is spawned.
    const NodePtr node = MakeMergeNode(merge.MergeCards, merge.IsMagnet);
    // The rules may speak of the new card before it is seen.
    Board().SpawnCard(merge.NewCard);
    Board().SetVisuals(merge.ChangedCards);
    node->AddChild(Steps::Make(fly, PairtileAnimationArgument{MatchAnimationType::MergeGoToGrid}));
    // Here the hand is linked last, so a step added by `ChildToLastChildren` waits for the hand
    // and not for the flight to the grid.
    node->AddChild(AlignHandAnimation());
    return node;
}
