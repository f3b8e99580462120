/*
 * Gathers the rules' signals in one list and turns them into animation nodes by matching the front
 * of that list against a table of patterns. The constructor fills the table, `Initialize`
 * subscribes to the signals, and a loop between start and end runs the matching twice per frame. A
 * match removes its signals, plays its nodes and starts again at the top of the table. The helpers
 * at the end build or find the nodes that the flows share.
 */
#include "game/match/flow/PairtileLevelAnimationService.h"

#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/match/commands/UtilityCommands.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/flow/Steps.h"

REGISTER_SERVICE(PairtileLevelAnimationService);

namespace {

/// The description whose signals are the parameters of an action, without its last.
template <class... Parameters, size_t... Indexes>
auto DescriptionOf(std::tuple<Parameters...>*, std::index_sequence<Indexes...>)
    -> FlowDescription<std::decay_t<std::tuple_element_t<Indexes, std::tuple<Parameters...>>>...>;

} // namespace

// The signals of a pattern are read off the action's parameters, less the closing `NodeList&`.
// `MakeHandToGridFlow`, for example, has three parameters and so gives a description of two
// signals, `CardCollectedSignal` and `MergeToGrid`. The name is kept as a view, so it must outlive
// the service, as a literal does.
template <class... Parameters>
void PairtileLevelAnimationService::AddFlow(std::string_view name,
                                            bool (PairtileLevelAnimationService::*action)(Parameters...)) {
    using Description = decltype(DescriptionOf(static_cast<std::tuple<Parameters...>*>(nullptr),
                                               std::make_index_sequence<sizeof...(Parameters) - 1>()));
    _flows.push_back(std::make_unique<Description>(name, std::bind_front(action, this)));
}

// The first pattern that fits wins, so a longer one stands before the one that it begins with.
PairtileLevelAnimationService::PairtileLevelAnimationService() {
    using Self = PairtileLevelAnimationService;
    AddFlow("START_LEVEL", &Self::MakeStartLevelFlow);
    AddFlow("LOAD_LEVEL", &Self::MakeLoadLevelFlow);
    AddFlow("MATCH_CLOSE", &Self::MakeCloseFlow);
    AddFlow("UNDO", &Self::MakeUndoFlow);
    AddFlow("SUPER_UNDO", &Self::MakeSuperUndoFlow);
    AddFlow("BOMB", &Self::MakeBombFlow);
    AddFlow("COLLECT_SINGLE", &Self::OnCollectSingleCard);
    AddFlow("MAGNET_TO_MERGE_TO_TARGET", &Self::MakeMagnetToTargetFlow);
    AddFlow("MAGNET_TO_COINS", &Self::MagnetToMatchFlow);
    AddFlow("MAGNET_TO_MERGE_TO_GRID", &Self::MakeMagnetToGridFlow);
    AddFlow("MAGNIFIER_TO_MERGE_TO_TARGET", &Self::MakeMagnifierToTargetFlow);
    AddFlow("MAGNIFIER_TO_COINS", &Self::MagnifierToMatchFlow);
    AddFlow("MAGNIFIER_TO_MERGE_TO_GRID", &Self::MakeMagnifierToGridFlow);
    // Were `TO_HAND` tried first, it would take the `CardCollectedSignal` alone, and the merge
    // would be matched separately as `MERGE_TO_TARGET`.
    AddFlow("HAND_TO_MERGE_TO_TARGET", &Self::MakeHandToTargetFlow);
    AddFlow("HAND_TO_MERGE_TO_GRID", &Self::MakeHandToGridFlow);
    AddFlow("COINS_FOR_MATCH", &Self::MakeGetCoinsForMatch);
    AddFlow("HAND_FULL", &Self::MakeHandFullFlow);
    AddFlow("TO_HAND", &Self::MakeSimpleCardCollectFlow);
    AddFlow("SPECIAL_PROGRESS_RESET", &Self::ResetSpecialProgress);
    AddFlow("SPECIAL_PROGRESS_ADD", &Self::MakeAddSpecialFlow);
    AddFlow("SPECIAL_ALTERNATIVE_PROGRESS_ADD", &Self::MakeAddAlternativeSpecialFlow);
    AddFlow("SPECIAL_TARGET", &Self::MakeSpecialTargetFlow);
    AddFlow("HIDDEN_OBJECT_AFFECTED", &Self::MakeHiddenObjectAffectedFlow);
    AddFlow("HIDDEN_OBJECT_COLLECTED", &Self::MakeHiddenObjectCollectFlow);
    // Three, two and one signals, all beginning with the same one. If only the target and the win
    // are waiting, the first pattern fails for want of a third signal and the second takes both.
    AddFlow("TARGET_REACHED_COLLECT_UNUSED_ITEMS_LEVEL_COMPLETE", &Self::MakeFullLevelCompleteFlow);
    AddFlow("TARGET_REACHED_LEVEL_COMPLETE", &Self::MakeLevelCompleteFlow);
    AddFlow("TARGET_REACHED", &Self::MakeTargetReachedFlow);
    AddFlow("TOGGLE_SPECIAL", &Self::MakeToggleSpecialFlow);
    AddFlow("TILE_HIDE", &Self::OnTileDisappear);
    AddFlow("TILE_MOVE", &Self::OnTileMove);
    AddFlow("TILES_MATCH", &Self::OnTilesMatch);
    AddFlow("SPECIAL_TILES_MATCH", &Self::MakeSpecialMatchFlow);
    AddFlow("MERGE_TO_TARGET", &Self::MakeMergeToTargetFlow);
    AddFlow("MERGE_TO_GRID", &Self::MakeMergeToGridFlow);
}

// All types go into the same list, which keeps their order of arrival across types. `std::any`
// stores a copy under the exact type, and the patterns' `any_cast` asks for just that type.
template <class... Signals>
void PairtileLevelAnimationService::AddToQueue() {
    (_signal->Subscribe<Signals>(this, [this](const Signals& signal) { _signals.emplace_back(signal); }), ...);
}

void PairtileLevelAnimationService::Initialize() {
    // A signal in a pattern must be listed here too, or it is never gathered and the pattern
    // cannot match.
    AddToQueue<StartMatchLevelSignal, LoadMatchLevelSignal, CardCollectedSignal, MergeToGrid, MergeToTarget,
               GetCoinsForMatchSignal, StageTargetsReachedSignal, StageCompleteSignal, SpecialProgressSignal,
               SpecialAlternativeProgressSignal, SpecialProgressResetSignal, SpecialMagnetSignal, MagnifierUsedSignal,
               SpecialBombSignal, HandItemUndoSignal, HiddenObjectCollectedSignal, HiddenObjectAffectedSignal,
               SuperUndoCardsAddedSignal, PairtileClosedSignal, SpecialTypeToggledSignal, HandFullSignal,
               CollectedItemToTargetSignal, CollectUnusedItemsSignal, CardMoveSignal, CardDisappearSignal,
               TargetSpecialProgressSignal, TargetSpecialMatchedSignal, CardsMatchSignal>();
}

void PairtileLevelAnimationService::OnPairtileStart() {
    // A second start keeps the running loop, so there are never two of them matching the same
    // list.
    if (!_loop.IsRunning())
        _loop = CheckQueue();
}

void PairtileLevelAnimationService::OnPairtileEnd() {
    _loop.Cancel();
}

// The pass before the frame is drawn lets a card answer its tap in that very frame.
Async<> PairtileLevelAnimationService::CheckQueue() {
    for (;;) {
        co_await EndOfFrame();
        TryQueue();
        co_await NextFrame();
        TryQueue();
    }
}

// Leftovers are dropped because patterns look only at the front: one signal that nothing accepts
// would hold up all those behind it in every later pass. The signals of a longer pattern must
// therefore be gathered by the same pass, as the first ones do not wait for the rest.
void PairtileLevelAnimationService::TryQueue() {
    Faults::Guard([this] { MakePairtileNodes(); });
    if (!_signals.empty())
        Log::Error("Failed to create flows from some signals, please investigate");
    _signals.clear();
}

void PairtileLevelAnimationService::MakePairtileNodes() {
    for (auto flow = _flows.begin(); flow != _flows.end() && !_signals.empty();) {
        // A fresh list for each attempt, so nodes added by an action that then answers false are
        // not played.
        NodeList start;
        if (!(*flow)->TryMatch(_signals, start)) {
            ++flow;
            continue;
        }
        // Erased only after the action has run, so `CheckIfSignalExists` still sees the whole list
        // during it. With three signals and a pattern of two, one is left, and it is tried from
        // the top of the table.
        _signals.erase(_signals.begin(), _signals.begin() + (*flow)->Count());
        _animationQueueService->PlayNodes(start);
        flow = _flows.begin();
    }
}

NodePtr PairtileLevelAnimationService::BlockInput(bool state) {
    return Steps::Make([this, state] { _utilityCommands->BlockInput(state); });
}

NodePtr PairtileLevelAnimationService::AlignHandAnimation() {
    return Steps::Make([this] { _matchBoardCommands->AlignOnHand(); },
                       PairtileAnimationArgument{MatchAnimationType::AlignOnHand});
}

// The inner chain links the steps and hands on its first. Unblocking still comes after them all,
// since it is hung behind the last leaf below that first step. `steps` must not be empty.
NodePtr PairtileLevelAnimationService::WithInputBlocked(const NodeList& steps) {
    return Steps::Chain({BlockInput(true), Steps::Chain(steps), BlockInput(false)});
}

// Moves are recognised by the `CardMoveSignal` they carry as their tag. Null means that no such
// move is found, and callers must test for it.
NodePtr PairtileLevelAnimationService::FindMove(TileAddress source) const {
    return _animationQueueService->FindWithMatchingArgument<CardMoveSignal>(
        [&](const CardMoveSignal& move) { return move.Source == source; });
}

NodePtr PairtileLevelAnimationService::FindFlightTo(int targetIndex) const {
    // The tag holds both the kind and the index, so a flight to target 2 is not taken for one to
    // target 1.
    return _animationQueueService->FindNodeWithArgument(Steps::ToTarget(targetIndex));
}
