/*
 * Builds the animation graphs for the course of a level: starting, loading, closing, running out
 * of hand space, filling targets and winning. Each action turns its signals into steps and puts
 * the roots into `start`, which the matching loop then plays. Steps that must follow something
 * already under way are hung behind it, so the actions first look up queued moves and flights by
 * their tags. Both win flows go through `FinishLevel`, which itself builds on the flow for a
 * reached target.
 */
#include "game/match/flow/PairtileLevelAnimationService.h"

#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/PairtileCache.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/commands/MatchBoardTransitionCommands.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/flow/Steps.h"
#include "game/match/records/MatchConfigs.h"

bool PairtileLevelAnimationService::MakeStartLevelFlow(const StartMatchLevelSignal& signal, NodeList& start) {
    const LoadMatchLevelSignal& load = signal.LoadMatchLevelSignal;
    // `[=]` copies the signal that `load` refers to. The steps need their own copy, because the
    // matched signals are erased from the list before these nodes are played.
    start = {Steps::Chain({Steps::Make([=, this] { _matchBoardCommands->InitializeGame(load, true); }),
                           Steps::Make([=, this] { return _matchBoardCommands->GoToGridAll(load); })})};
    return true;
}

bool PairtileLevelAnimationService::MakeLoadLevelFlow(const LoadMatchLevelSignal& load, NodeList& start) {
    const NodePtr cover = Steps::Make([this] { return _matchBoardCommands->CloseTransition(); });
    cover->Queue.WaitsForQueue = true;
    cover->AddChild(Steps::Make([=, this] { _matchBoardCommands->InitializeGame(load, false); }))
        ->AddChild(Steps::Make([=, this] { return _matchBoardCommands->GoToGridAll(load); }));
    // Hung on the cover itself and not behind the deal, so the opening does not wait for the cards
    // to land.
    cover->AddChild(Steps::Make([this] { return _matchBoardCommands->OpenTransition(); }));
    start = {cover};
    return true;
}

bool PairtileLevelAnimationService::MakeCloseFlow(const PairtileClosedSignal&, NodeList& start) {
    const NodePtr close = Steps::Make([this] { return _transitionCommands->CloseGame(); });
    close->Queue.WaitsForQueue = true;
    start = {close};
    return true;
}

// Answers true even when it shows nothing, because no other pattern takes this signal, and false
// would leave it stuck at the front. The search for a `StageCompleteSignal` sees the signals still
// waiting in this pass, so a win that arrives together with the full hand suppresses the lose
// view.
bool PairtileLevelAnimationService::MakeHandFullFlow(const HandFullSignal& full, NodeList& start) {
    const NodePtr move = FindMove(full.FromWhere);
    if (!move || IsOutOfSpaceHelpDue() || CheckIfSignalExists<StageCompleteSignal>())
        return true;
    // The move is already queued, so the chain's return value is not needed. Input is blocked by a
    // root of its own and is freed behind the lose view.
    Steps::Chain({move, Steps::Make([this] { _matchBoardCommands->OpenOutOfMoves(); }, full), BlockInput(false)});
    start = {BlockInput(true)};
    return true;
}

/// The level's window then offers free helpers in place of the lose view.
bool PairtileLevelAnimationService::IsOutOfSpaceHelpDue() const {
    // Without a cache the help is not due, while a missing config counts as not disabled. The
    // level must lie above the limit: one equal to it does not qualify.
    const auto cache = _data->Get<PairtileCache>();
    const auto config = _data->Get<DynamicConfig>();
    return cache && !cache->OutOfSpaceTutorialShown &&
           !(config && config->Get(DynamicConfigKeys::DisableOutOfSpaceTutorial)) &&
           _pairtileViewService->GetCurrentLevel() > PairtileService::NO_SUPERPOWERS_LEVELS;
}

// Targets and the win

bool PairtileLevelAnimationService::OnCollectSingleCard(const CollectedItemToTargetSignal& collected, NodeList& start) {
    start = {Steps::Make(
        [=, this] { return _matchBoardCommands->AddAnimateTarget(collected.Item, collected.ModifiedState); },
        Steps::ToTarget(collected.ModifiedState.Index))};
    return true;
}

bool PairtileLevelAnimationService::MakeTargetReachedFlow(const StageTargetsReachedSignal& reached, NodeList& start) {
    start = {MakeTargetReachedNode(reached)};
    // `start` holds the node even when it also hangs behind a flight, since `FinishLevel` takes it
    // from the front of that list.
    if (const NodePtr flight = FindFlightTo(reached.Target.Index))
        flight->ChildToLastChildren(start.front());
    return true;
}

bool PairtileLevelAnimationService::MakeLevelCompleteFlow(const StageTargetsReachedSignal& reached,
                                                          const StageCompleteSignal& complete, NodeList& start) {
    FinishLevel(reached, {MakeStageCompleteNode(complete)}, start);
    return true;
}

bool PairtileLevelAnimationService::MakeFullLevelCompleteFlow(const StageTargetsReachedSignal& reached,
                                                              const CollectUnusedItemsSignal& unused,
                                                              const StageCompleteSignal& complete, NodeList& start) {
    FinishLevel(reached, {MakeCollectUnusedItemsNode(unused), MakeStageCompleteNode(complete)}, start);
    return true;
}

// `steps` must not be empty, as `Steps::Chain` reads its first element with `at(0)`.
void PairtileLevelAnimationService::FinishLevel(const StageTargetsReachedSignal& reached, const NodeList& steps,
                                                NodeList& start) {
    MakeTargetReachedFlow(reached, start);
    // The blocking root goes in last, because `start.front()` must still be the target's node
    // here. For a full win the result is two roots, block and target, with target, unused items,
    // win and unblock in one line.
    Steps::Chain({start.front(), Steps::Chain(steps), BlockInput(false)});
    start.insert(start.begin(), BlockInput(true));
}

NodePtr PairtileLevelAnimationService::MakeTargetReachedNode(const StageTargetsReachedSignal& reached) {
    // `at` throws for an index that the entries lack, before a node is made.
    const ItemStorageEntry entry = reached.Entries.at(reached.Target.Index);
    return Steps::Make([=, this] { return _matchBoardCommands->CompleteTarget(entry); });
}

NodePtr PairtileLevelAnimationService::MakeCollectUnusedItemsNode(const CollectUnusedItemsSignal& unused) {
    return Steps::Make([=, this] { return _matchBoardCommands->CollectUnusedItems(unused); });
}

NodePtr PairtileLevelAnimationService::MakeStageCompleteNode(const StageCompleteSignal& complete) {
    return Steps::Make([=, this] { return _transitionCommands->AnimateWin(complete); });
}

NodePtr PairtileLevelAnimationService::MakeStartNextStageNode() {
    return Steps::Make([this] { return _transitionCommands->GoToNextLevel(); });
}
