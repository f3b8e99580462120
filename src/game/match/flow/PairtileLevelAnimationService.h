#pragma once

#include "engine/di/Service.h"
#include "game/match/commands/MatchBoardCommands.h"
#include "game/match/flow/FlowDescription.h"
#include "game/match/flow/PairtileAnimationArgument.h"

#include <algorithm>

class AnimationQueueService;
class Library;
class MatchBoardTransitionCommands;
class PairtileViewService;
class UtilityCommands;

/// Turns the rules' signals into animations.
///
/// The signals of a frame are gathered, and then matched, oldest first, against a table of patterns. A pattern's
/// action brings the board's registry up to date at once, so that it always agrees with the rules, and hangs the
/// animation behind whatever it has to follow.
class PairtileLevelAnimationService : public Owner, public IInitializable {
public:
    PairtileLevelAnimationService();

    void Initialize() override;
    /// Signals are matched between these two. At other times they wait.
    void OnPairtileStart();
    void OnPairtileEnd();

private:
    using MergeToTarget = MergeItemsCollapseAndMoveToStageTargetSignal;
    using MergeToGrid = HandItemsCollapseAndMoveToMergeSignal;

    template <class... Signals>
    void AddToQueue();
    template <class... Parameters>
    void AddFlow(std::string_view name, bool (PairtileLevelAnimationService::*action)(Parameters...));
    Async<> CheckQueue();
    void TryQueue();
    void MakePairtileNodes();
    template <class Signal>
    bool CheckIfSignalExists() const {
        return std::ranges::any_of(_signals, [](const std::any& signal) { return std::any_cast<Signal>(&signal); });
    }

    // An action adds the nodes to start to `start`. Answering false leaves its signals to the later patterns.

    // The level's course: LevelFlows.cpp
    bool MakeStartLevelFlow(const StartMatchLevelSignal& signal, NodeList& start);
    bool MakeLoadLevelFlow(const LoadMatchLevelSignal& load, NodeList& start);
    bool MakeCloseFlow(const PairtileClosedSignal&, NodeList& start);
    bool MakeHandFullFlow(const HandFullSignal& full, NodeList& start);
    bool OnCollectSingleCard(const CollectedItemToTargetSignal& collected, NodeList& start);
    bool MakeTargetReachedFlow(const StageTargetsReachedSignal& reached, NodeList& start);
    bool MakeLevelCompleteFlow(const StageTargetsReachedSignal& reached, const StageCompleteSignal& complete,
                               NodeList& start);
    bool MakeFullLevelCompleteFlow(const StageTargetsReachedSignal& reached, const CollectUnusedItemsSignal& unused,
                                   const StageCompleteSignal& complete, NodeList& start);
    bool IsOutOfSpaceHelpDue() const;
    /// Completes the target once its last item has arrived, and then plays the steps, during which nothing is tapped.
    void FinishLevel(const StageTargetsReachedSignal& reached, const NodeList& steps, NodeList& start);
    NodePtr MakeTargetReachedNode(const StageTargetsReachedSignal& reached);
    NodePtr MakeCollectUnusedItemsNode(const CollectUnusedItemsSignal& unused);
    NodePtr MakeStageCompleteNode(const StageCompleteSignal& complete);
    NodePtr MakeStartNextStageNode();

    // Moves, matches and merges: CardFlows.cpp
    bool OnTileMove(const CardMoveSignal& move, NodeList& start);
    bool OnTileDisappear(const CardDisappearSignal& gone, NodeList& start);
    bool OnTilesMatch(const CardsMatchSignal& match, NodeList& start);
    bool MakeGetCoinsForMatch(const GetCoinsForMatchSignal& coins, NodeList& start);
    bool MakeSimpleCardCollectFlow(const CardCollectedSignal& collected, NodeList& start);
    bool MakeHandToTargetFlow(const CardCollectedSignal& collected, const MergeToTarget& merge, NodeList& start);
    bool MakeHandToGridFlow(const CardCollectedSignal& collected, const MergeToGrid& merge, NodeList& start);
    bool MakeMergeToTargetFlow(const MergeToTarget& merge, NodeList& start);
    bool MakeMergeToGridFlow(const MergeToGrid& merge, NodeList& start);
    NodePtr MakeCardCollectedNode(const CardCollectedSignal& collected);
    NodePtr MakeMatchNode(const CardsMatchSignal& match);
    NodePtr MakeMergeNode(const std::vector<TileAddress>& addresses, bool isMagnet);
    NodePtr MakeHandToMergeTargetNode(const MergeToTarget& merge);
    NodePtr MakeHandToMergeGridNode(const MergeToGrid& merge);
    /// Makes a collapse wait until its three cards have come together.
    NodePtr BehindGathering(NodePtr collapse);

    // Boosters, magnet and bomb: BoosterFlows.cpp
    bool MakeUndoFlow(const HandItemUndoSignal& undo, NodeList& start);
    bool MakeSuperUndoFlow(const SuperUndoCardsAddedSignal& added, NodeList& start);
    bool MakeBombFlow(const SpecialBombSignal& bomb, NodeList& start);
    bool MagnetToMatchFlow(const SpecialMagnetSignal& magnet, const CardsMatchSignal& match, NodeList& start);
    bool MakeMagnetToTargetFlow(const SpecialMagnetSignal& magnet, const MergeToTarget& merge, NodeList& start);
    bool MakeMagnetToGridFlow(const SpecialMagnetSignal& magnet, const MergeToGrid& merge, NodeList& start);
    bool MagnifierToMatchFlow(const MagnifierUsedSignal& used, const CardsMatchSignal& match, NodeList& start);
    bool MakeMagnifierToTargetFlow(const MagnifierUsedSignal& used, const MergeToTarget& merge, NodeList& start);
    bool MakeMagnifierToGridFlow(const MagnifierUsedSignal& used, const MergeToGrid& merge, NodeList& start);
    NodePtr MakeUndoNode(const HandItemUndoSignal& undo);
    NodePtr MakeSuperUndoNode(const SuperUndoCardsAddedSignal& added);
    NodePtr MakeBombNode(const SpecialBombSignal& bomb);
    NodePtr MakeMagnetNode(const SpecialMagnetSignal& magnet);
    template <class Signal>
    NodePtr MakePullNode(const Signal& signal);

    // Badges, object tiles and hidden objects: SpecialFlows.cpp
    bool MakeAddSpecialFlow(const SpecialProgressSignal& progress, NodeList& start);
    bool MakeAddAlternativeSpecialFlow(const SpecialAlternativeProgressSignal& progress, NodeList& start);
    bool ResetSpecialProgress(const SpecialProgressResetSignal& reset, NodeList& start);
    bool MakeToggleSpecialFlow(const SpecialTypeToggledSignal& toggled, NodeList& start);
    bool MakeSpecialTargetFlow(const TargetSpecialProgressSignal& progress, NodeList& start);
    bool MakeSpecialMatchFlow(const TargetSpecialMatchedSignal& matched, NodeList& start);
    bool MakeHiddenObjectAffectedFlow(const HiddenObjectAffectedSignal& affected, NodeList& start);
    bool MakeHiddenObjectCollectFlow(const HiddenObjectCollectedSignal& collected, NodeList& start);
    NodePtr MakeHiddenObjectAnimationNode(const HiddenObjectCollectedSignal& collected);
    NodePtr MakeProgressNode(const SpecialProgressData& progress, AnimationArgument tag);
    Ref<CardData> FindCardOnItsWay(TileAddress source) const;

    // What they share. A node that brings cards somewhere has them as its output, in a `CardList`.
    Pairtile& Board() const { return _matchBoardCommands->GetPairtile(); }
    NodePtr BlockInput(bool state);
    NodePtr AlignHandAnimation();
    /// A chain of the steps, during which nothing can be tapped.
    NodePtr WithInputBlocked(const NodeList& steps);
    NodePtr FindMove(TileAddress source) const;
    NodePtr FindFlightTo(int targetIndex) const;

    Inject<SignalBus> _signal;
    Inject<AnimationQueueService> _animationQueueService;
    Inject<MatchBoardCommands> _matchBoardCommands;
    Inject<MatchBoardTransitionCommands> _transitionCommands;
    Inject<UtilityCommands> _utilityCommands;
    Inject<Library> _data;
    Inject<PairtileViewService> _pairtileViewService;
    std::vector<std::any> _signals;
    std::vector<std::unique_ptr<IFlowDescription>> _flows;
    /// The cards of the latest match or merge, which have no addresses any more.
    CardList _collapsed;
    Async<> _loop;
};
