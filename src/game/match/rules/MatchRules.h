#pragma once

#include "engine/di/Service.h"
#include "game/match/rules/PairtileState.h"
#include "game/match/rules/Uncovered.h"

class ILevelTelemetry;
class MatchSpecialService;
class SignalBus;

/// What a tap does to the level in play. Every step is announced by a signal, and none waits for an animation.
///
/// Nothing in this folder knows the profile, the tables or the screen, so `LevelSandbox` can play without the game.
class MatchRules {
public:
    /// A board card or a super-undo slot. Any other address is ignored, and so is every tap after the win.
    void Tap(TileAddress address);
    /// Disarms the armed special, and arms this one if it is another.
    void ToggleSpecial(MatchSpecialType type);

    // The steps of a move, which boosters and specials share.

    bool TryRemoveTile(int index, TileChangeReason reason, Uncovered& uncovered);
    /// Takes cards out of play wherever they are. Returns the layout indexes that they came from, in their order.
    std::vector<int> TryRemoveTiles(const std::vector<TileAddress>& addresses, Uncovered& uncovered);
    /// Settles what three collapsed cards become: a plain match, a new card, or a count of a recipe target.
    void AfterCardAddedAndMatch(int index, int itemId, const std::vector<TileAddress>& mergedCards, bool isMagnet);
    void ResolveHiddenObjects(const Uncovered& uncovered);
    /// Follows the signal of a credit: announces a completed target, and wins the level with the last.
    void AfterTargetAdded(const MatchStageTargetContainer::AddOperation& added, bool isMagnet = false);
    void ClearHistory() { State().History.clear(); }

    // For turning leftovers into coins at the end of a level, which is switched off.

    std::vector<TileAddress> GetUnusedCards() const;
    std::vector<SpecialEffectEntry> GetUnusedBoosts() const;
    bool TryConvertUnusedItems() const { return false; }
    /// Whether every card has been collected.
    bool TryCompleteLevel();
    void OnLevelCompleted(int level);

private:
    PairtileState& State() const { return *_holder->State; }
    void CollectTile(TileAddress address);
    void CollectExtraTile(TileAddress address);
    bool TryActivateSpecials(int index, Uncovered& uncovered);
    void TryMoveToPowerUp(TileAddress address, const Uncovered& uncovered);
    void TryMoveToHand(TileAddress address, TileData tile, const Uncovered& uncovered);
    void ReportFullHand(TileAddress address);
    bool TryCollectSingleCardTarget(TileAddress address, int itemId);
    bool TryMergeToTarget(int index, int result, const std::vector<TileAddress>& mergedCards, bool isMagnet);
    bool TryMergeToBoard(int result, const std::vector<TileAddress>& mergedCards, bool isMagnet);
    void CollectHiddenObject(int index);
    void StageComplete();

    Inject<PairtileHolder> _holder;
    Inject<MatchSpecialService> _specials;
    Inject<SignalBus> _signal;
    Inject<ILevelTelemetry> _telemetry;
};
