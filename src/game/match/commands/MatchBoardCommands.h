#pragma once

#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "game/match/signals/LevelFlowSignals.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"

class AnimationCurve;
class AudioController;
class CardData;
class MatchSpecialButtonView;
class Pairtile;
class SignalBus;
class UiRoot;
struct PairtileAnimationParameters;

using CardList = std::vector<Ref<CardData>>;

/// Where three cards have merged, and what comes of them.
struct AfterMergeInfo {
    BoardCardInitData NewCard;
    /// The slot of the hand on screen.
    int PositionIndex = 0;
    bool IsMagnet = false;
};

/// Everything that changes what the board shows. The rules have already decided it; a command ends with its animation.
///
/// The player does not wait, so a card may be sent elsewhere in mid-flight. The later command then takes it over, and
/// the earlier one runs out without touching it.
class MatchBoardCommands : public Owner {
public:
    Pairtile& GetPairtile() const;

    // The beginning and end of a level: MatchBoardDealing.cpp

    Async<> OpenPairtile(StartMatchLevelSignal signal);
    void InitializeGame(const LoadMatchLevelSignal& data, bool open);
    Async<> OpenTransition();
    Async<> CloseTransition();
    /// Deals the cards, the lowest row first.
    Async<> GoToGridAll(LoadMatchLevelSignal data);
    void OpenOutOfMoves();
    Async<> CollectUnusedItems(const CollectUnusedItemsSignal& signal);

    // Moves: MatchBoardMoves.cpp. Only `Undo` changes the card's address itself.

    Async<> GoToHand(const CardCollectedSignal& collected, CardData& card);
    Async<> MoveTile(CardData& card, const CardMoveSignal& move);
    /// Starts the hand's cards sliding to their slots, from wherever the last alignment has brought them.
    void AlignOnHand();
    Async<> Undo(const HandItemUndoSignal& undo);
    /// Flies cards to the super-undo slots at which they are registered.
    Async<> SuperUndo(const CardList& cards);
    /// Shrinks away and destroys a card that is no longer registered.
    Async<> DisappearTile(Ref<CardData> card);

    // Matches and merges of three cards that are no longer registered: MatchBoardMatches.cpp

    /// Ends when the cards have popped and left their slots.
    Async<> MatchCards(CardList cards);
    /// Follows `MatchCards`, and destroys the cards when their clip is over.
    Async<> RemoveMatchCards(CardList cards);
    /// The two in one, without freeing the slots early.
    Async<> MergeFailed(CardList cards);
    /// The result has no `NewCard`.
    Async<AfterMergeInfo> Merge(CardList cards, bool isMagnet);
    /// Shows the new card, which has been spawned, where the merge was, and flies it to the board.
    Async<> MergeGoToGrid(AfterMergeInfo info);
    void GetCoinsForMatch(const GetCoinsForMatchSignal& input);

    // Badges, magnet and bomb: MatchBoardSpecials.cpp

    Async<> AddToSpecial(MatchSpecialType type, int newValue, int maxValue);
    Async<> AnimateSpecialFull(MatchSpecialType type);
    Async<> ResetSpecial(MatchSpecialType type, int newMaxValue);
    /// The card's mark flies into the badge.
    Async<> AddSpecialVisual(Ref<CardData> card, MatchSpecialType type);
    Async<> AddSpecialPowerUp(MatchSpecialType type, int newValue);
    void ToggleSpecialButtonViewState(MatchSpecialType type);
    void SwitchSpecialButtonViewState(MatchSpecialType type, int newValue);
    Async<> MagnetUse();
    /// Gathers three cards, enlarged, in the middle of the screen.
    Async<> GoToMagnetHand(CardList cards, std::vector<CardVisualChange> changes);
    Async<> MoveBombToCard(TileAddress target);
    Async<> ExplodeBomb();
    Async<> BombMoveCards(const SpecialBombSignal& bomb);

    // Targets and covered objects: MatchBoardTargets.cpp

    Async<> AddAnimateTarget(MatchItem item, ItemStorageEntry entry);
    Async<> GoToTarget(ItemStorageEntry entry, Vec2 startPosition);
    Async<> CompleteTarget(ItemStorageEntry entry);
    Async<> TargetSpecialGoToTarget(ItemStorageEntry entry, Ref<CardData> card);
    Async<> TargetsSpecialGoToTarget(ItemStorageEntry entry, const CardList& cards);
    Async<> HiddenObjectGoToTarget(ItemStorageEntry entry, const CardVisualChange& change);
    Async<> OnCurtainsOpen(ItemStorageEntry entry, CardVisualChange change);
    Async<> OnRevealBlinds(ItemStorageEntry entry, CardVisualChange change);
    Async<> OnScrollBlinds(const CardVisualChange& change, ReduceData reduceData);
    /// Points of the screen from which an item may fly to its target.
    Vec2 GetTargetMovementStartPositionMagnet() const;
    Vec2 GetTargetMovementStartPositionHandMerge(int positionIndex) const;
    std::optional<Vec2> GetStartPositionTileOnBoard(TileAddress source) const;

private:
    /// One card's way through its parent.
    struct BasicMovementInfo {
        /// Takes the card over, from where it is now.
        BasicMovementInfo(CardData& card, Vec2 end);
        /// False once the card has gone or been taken over.
        bool IsCurrent() const;

        Ref<CardData> Card;
        Vec2 StartPosition;
        Vec2 EndPosition;
        CancellationToken Token;
    };
    using Movements = std::vector<BasicMovementInfo>;

    /// Hands the curve's value to `show` in every frame from this one on, and 1 at its end.
    Async<> EvaluateCurve(AnimationCurve curve, std::function<void(float)> show, CancellationToken token = {});
    Async<> Move(Movements movements, const AnimationCurve& curve);
    /// Flies a card over the others, and lays it among them. False if it was taken over on the way.
    Async<bool> MoveToGrid(Ref<CardData> card, CardPositionData place, AnimationCurve curve);
    /// Plays a clip on all of them, and waits for as long as it lasts.
    static Wait PlayOnAll(const CardList& cards, std::string_view clip);
    Vec2 GetMagnetMergeEndPosition(int index) const;

    Async<> DealCard(Ref<CardData> card, float delay);
    Async<> CollectUnusedCard(Ref<CardData> card, float delay);
    Async<> GoToHand(CardData& card);
    Async<> GoToBadge(CardData& card, MatchSpecialType type);
    Async<> LandOnGrid(Ref<CardData> card, CardPositionData place);
    void Align(const CardData& card, CancellationToken token);
    Async<> WaitAndMoveToGrid(Ref<CardData> card, AfterMergeInfo info);
    void RemoveCards(const CardList& cards);
    /// Null for a special that has no button.
    MatchSpecialButtonView* ButtonOf(MatchSpecialType type) const;
    Async<> RollBlinds(CardData& card, float height);
    Async<> OpenCover(Ref<CardData> card, std::string_view clip, MatchItem item, ItemStorageEntry entry);

    Inject<UiRoot> _uiRoot;
    Inject<SignalBus> _signal;
    Inject<AudioController> _audio;
    Inject<PairtileAnimationParameters> _animationParameters;
    CancellationSource _handAlignCancellationTokenSource;
};
