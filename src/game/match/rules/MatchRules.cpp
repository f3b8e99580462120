/*
 * Carries out a tap by changing the level state and then announcing each change with a signal. A
 * board tap first goes to the armed special, if one can be used; otherwise the card leaves the
 * board and moves to the hand or to a power-up badge. An `Uncovered` record travels along,
 * gathering what the removals turned up, and its hidden objects are settled after the moves.
 * Credits end in `AfterTargetAdded`, which may set `Won`, and later steps read that flag.
 * `MatchSpecialService` calls back into the same steps for pulled matches.
 */
#include "game/match/rules/MatchRules.h"

#include "engine/di/SignalBus.h"
#include "game/match/rules/ILevelTelemetry.h"
#include "game/match/rules/MatchSpecialService.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "shell/alerts/ShowAlertSignal.h"

#include <algorithm>
#include <ranges>

REGISTER_SERVICE(MatchRules);

void MatchRules::Tap(TileAddress address) {
    if (!_holder->State || State().Won)
        return;
    if (address.Location == TileLocation::SuperUndo)
        CollectExtraTile(address);
    else if (address.Location == TileLocation::Board && State().Board.Contains(address.Index))
        CollectTile(address);
}

void MatchRules::ToggleSpecial(MatchSpecialType type) {
    if (!_holder->State)
        return;
    MatchSpecialCollection& specials = State().Specials;
    // The armed type is read before anything is toggled, so the second step can tell a switch from
    // a disarm. With the bomb armed, toggling the magnet fires two signals, bomb then magnet;
    // toggling the bomb again fires one and leaves nothing armed.
    const MatchSpecialType selected = specials.GetSelectedType();
    if (selected != MatchSpecialType::None && specials.ToggleSelection(selected))
        _signal->Fire(SpecialTypeToggledSignal{selected});
    if (type != selected && specials.ToggleSelection(type))
        _signal->Fire(SpecialTypeToggledSignal{type});
}

void MatchRules::CollectTile(TileAddress address) {
    PairtileState& state = State();
    const int index = address.Index;
    Uncovered uncovered;
    // A special that was tried uses up the tap even if it failed, so the card below is not
    // collected as well. After a failure `uncovered` is still empty and nothing is resolved.
    if (TryActivateSpecials(index, uncovered))
        return ResolveHiddenObjects(uncovered);
    if (!state.IsClickValid(index))
        return;

    const bool isPowerUp = state.Board.EntityType[index] == BoardEntityType::PowerUp;
    // Checked before the removal, so a refused card stays on the board. A power-up takes no hand
    // slot and passes even when the hand is full.
    if (!isPowerUp && state.Hand.IsFull())
        return ReportFullHand(address);
    if (!TryRemoveTile(index, TileChangeReason::TapOnCard, uncovered))
        return;
    if (isPowerUp)
        TryMoveToPowerUp(address, uncovered);
    else
        TryMoveToHand(address, {state.Board.Visuals[index], index}, uncovered);

    _specials->TryCollectSpecialTiles(address);
    _specials->TryCollectSingleSpecialGoalTarget(index);
    // Comes after the card's own move, so its signals follow that move, and before the full-hand
    // check, because a revealed object may finish the last target.
    ResolveHiddenObjects(uncovered);
    // Only now is it known whether the seventh card has won.
    if (!isPowerUp && state.Hand.IsFull() && !state.Won)
        ReportFullHand(address);
    _signal->Fire<TileCollectedSignal>();
}

void MatchRules::CollectExtraTile(TileAddress address) {
    PairtileState& state = State();
    const auto slot = state.ExtraBoard.ExtraTiles.find(address.Index);
    if (slot == state.ExtraBoard.ExtraTiles.end())
        return;
    // With a full hand the tile keeps its slot, and the tap only reports the full hand below.
    if (!state.Hand.IsFull()) {
        // Copied first, since erasing the slot invalidates the iterator that it is read through.
        const TileData tile = slot->second;
        state.ExtraBoard.ExtraTiles.erase(slot);
        ClearHistory();
        TryMoveToHand(address, tile, {});
    }
    // Covers both a hand that was full before the tap and one that this tile has just filled.
    if (state.Hand.IsFull())
        ReportFullHand(address);
}

// Returns whether the tap was spent on the armed special, not whether the special worked. False
// lets `CollectTile` go on with an ordinary collect.
bool MatchRules::TryActivateSpecials(int index, Uncovered& uncovered) {
    using enum MatchSpecialType;
    PairtileState& state = State();
    const MatchSpecialType own = state.Board.Specials[index];
    const MatchSpecialType selected = state.Specials.GetSelectedType();
    // A card that itself carries a magnet or a bomb is collected as usual, even while a special is
    // armed. An armed special without uses also steps aside and stays armed.
    if (own == Magnet || own == Bomb || selected == None || state.Specials.GetUsageCount(selected) < 1)
        return false;

    const bool used = _specials->UseSpecialsType(index, selected, uncovered);
    state.InfoData.SpecialsUsed += used;
    // Disarms after a failure too, so the player has to arm the special again, though no use was
    // spent.
    state.Specials.ToggleSelection(selected);
    if (!used && selected == Magnet)
        _signal->Fire(ShowAlertSignal{"Magnet failed, not enough pieces of that kind on board!", AlertType::Error});
    if (!used && selected == Bomb)
        _signal->Fire(ShowAlertSignal{"Bomb failed, can only target clickable tiles!", AlertType::Error});
    _signal->Fire(SpecialTypeToggledSignal{selected});
    return true;
}

// The shared way off the board for taps and pulled matches. If the board logic refuses, nothing
// else is touched; otherwise the generator first deals what the removal turned up, so the cards
// have their items before any signal describes them.
bool MatchRules::TryRemoveTile(int index, TileChangeReason reason, Uncovered& uncovered) {
    PairtileState& state = State();
    auto operation = state.MatchBoardLogicalState.Remove(index, reason);
    if (!operation.Success)
        return false;
    state.Generator.OnTileRemoved(operation);
    _telemetry->TileClicked(index);
    state.Board.States[index] = MatchTileState::Collected;
    // Has to read the operation before the next line moves it into the history.
    uncovered.Add(operation);
    state.History.push_back(std::move(operation));
    return true;
}

std::vector<int> MatchRules::TryRemoveTiles(const std::vector<TileAddress>& addresses, Uncovered& uncovered) {
    PairtileState& state = State();
    std::vector<int> origins, onBoard;
    // Resolved before anything is removed, because a hand or super-undo address no longer leads to
    // its card afterwards. `value()` throws for an address without a layout index.
    for (const TileAddress address : addresses)
        origins.push_back(state.GetBoardIndex(address).value());

    // Walks backwards so that removing a hand card does not shift the slots still to come: for
    // slots 2 and 5, slot 5 goes first and 2 stays valid. Hand addresses must therefore arrive in
    // ascending order.
    for (const auto [location, index] : addresses | std::views::reverse) {
        if (location == TileLocation::Hand) {
            state.Hand.TryRemove(state.Hand.Cards.at(index));
        } else if (location == TileLocation::SuperUndo) {
            state.ExtraBoard.ExtraTiles.erase(index);
        } else {
            // Asked while all the board cards are still in place. Once the loop below starts
            // removing, a covered card could be turned up and its item would not be withdrawn.
            if (state.MatchBoardLogicalState.IsFullyCovered(index))
                state.Generator.Withdraw(state.Board.Visuals[index]);
            onBoard.push_back(index);
        }
    }
    // Bottom first, or one of them could turn up another and deal it a new item.
    std::ranges::sort(onBoard);
    for (const int index : onBoard)
        TryRemoveTile(index, TileChangeReason::Magnet, uncovered);
    return origins;
}

void MatchRules::TryMoveToPowerUp(TileAddress address, const Uncovered& uncovered) {
    const auto badge = TileAddress::PowerUp(static_cast<int>(State().Board.Specials[address.Index]));
    // Also drops the removal that `TryRemoveTile` has just recorded.
    ClearHistory();
    _signal->Fire(CardMoveSignal{address, badge, {}, State().GetVisualChanges(uncovered.Cards)});
    _signal->Fire(CardDisappearSignal{address});
}

// Adds the tile, credits it if the card itself is a target, announces the move, and settles a
// match if three came together. For a super-undo tile `uncovered` is empty, since the board did
// not change.
void MatchRules::TryMoveToHand(TileAddress address, TileData tile, const Uncovered& uncovered) {
    using enum MatchContainer::AddResult;
    const auto added = State().Hand.TryAdd(tile.ItemId, tile.BoardIndex);
    const bool counted = TryCollectSingleCardTarget(address, tile.ItemId);
    // A match or a counted card empties the history, including this card's own removal. Any other
    // result leaves it as it is.
    if (added.Result == AddedAndMatch || (added.Result == Added && counted))
        ClearHistory();
    _signal->Fire(
        CardMoveSignal{address, TileAddress::Hand(added.InsertIndex), {}, State().GetVisualChanges(uncovered.Cards)});
    if (added.Result != AddedAndMatch)
        return;

    const int first = added.CollapseStartIndex;
    // The three cards lie side by side from the collapse start: a start of 2 gives slots 2, 3 and
    // 4.
    const std::vector merged{TileAddress::Hand(first), TileAddress::Hand(first + 1), TileAddress::Hand(first + 2)};
    AfterCardAddedAndMatch(address.Index, tile.ItemId, merged, false);
    // Takes the tile's layout index, because for a super-undo tile `address.Index` is a slot key
    // and would read the wrong board entry.
    _specials->TryCollectMatchedSpecialGoalTarget(tile.BoardIndex, merged);
}

// Changes no state, so another tap that meets a full hand reports it again.
void MatchRules::ReportFullHand(TileAddress address) {
    _signal->Fire(HandFullSignal{State().Hand.StateNow(), address});
    _telemetry->LevelEvent("level_failed");
}

// Returns true for a board card whose item is a target even when the container refuses the credit,
// for instance because an undo brought the card back. The caller then still clears the history.
bool MatchRules::TryCollectSingleCardTarget(TileAddress address, int itemId) {
    if (address.Location != TileLocation::Board || !State().IsCardTarget(itemId))
        return false;
    if (const auto added = State().Target.TryAdd(address.Index, MatchItem::Card(itemId))) {
        _signal->Fire(CollectedItemToTargetSignal{added.ItemId, added.ModifiedState});
        AfterTargetAdded(added);
    }
    return true;
}

void MatchRules::AfterCardAddedAndMatch(int index, int itemId, const std::vector<TileAddress>& mergedCards,
                                        bool isMagnet) {
    // Cards that are targets themselves were credited one by one on their way to the hand, so
    // their match only brings coins.
    if (State().IsCardTarget(itemId)) {
        _signal->Fire(CardsMatchSignal{mergedCards});
        _signal->Fire<GetCoinsForMatchSignal>();
        return;
    }
    bool merged = false;
    // A recipe target takes precedence over a new board card. If the chosen merge fails, the other
    // is not tried and the cards go as a plain match.
    if (const auto target = State().IsTargetAfterMerge(itemId))
        merged = TryMergeToTarget(index, *target, mergedCards, isMagnet);
    else if (const auto result = State().CanMergeBoardItems(itemId))
        merged = TryMergeToBoard(*result, mergedCards, isMagnet);
    if (!merged)
        _signal->Fire(CardsMatchSignal{mergedCards, TileAddress::Board(index), isMagnet});
}

// Returns false without a signal when the recipe target takes no more, which leaves the
// announcement to the caller.
bool MatchRules::TryMergeToTarget(int index, int result, const std::vector<TileAddress>& mergedCards, bool isMagnet) {
    const auto added = State().Target.TryAdd(index, MatchItem::Recipe(result));
    if (!added)
        return false;
    _signal->Fire(MergeItemsCollapseAndMoveToStageTargetSignal{mergedCards, added.ModifiedState, isMagnet});
    AfterTargetAdded(added, added.Result == MatchStageTargetContainer::AddOperationType::AddedAndFinished);
    return true;
}

bool MatchRules::TryMergeToBoard(int result, const std::vector<TileAddress>& mergedCards, bool isMagnet) {
    PairtileState& state = State();
    const int slot = state.GetEmptyMergeTileIndex();
    // Without a free merge slot nothing has been changed yet, so the caller can still treat the
    // cards as a plain match.
    if (slot < 0)
        return false;
    state.Board.States[slot] = MatchTileState::Clickable;
    state.Board.Visuals[slot] = result;
    // The new card may lie over others. Those it blocks turn gray before the signal below collects
    // their visuals.
    const std::vector<int> covered = state.MatchBoardLogicalState.Add(slot).NotClickable;
    for (const int index : covered)
        state.Board.States[index] = MatchTileState::Gray;

    const CardVisualData visual{
        .VisualId = result, .Interactable = true, .Type = BoardEntityType::Card, .SizeX = 1, .SizeY = 1};
    const BoardCardInitData card{TileAddress::Board(slot), visual, state.GetCardPosition(slot)};
    _signal->Fire(HandItemsCollapseAndMoveToMergeSignal{mergedCards, card, state.GetVisualChanges(covered), isMagnet});
    return true;
}

// Objects that are still partly covered only announce their progress; fully uncovered ones are
// collected.
void MatchRules::ResolveHiddenObjects(const Uncovered& uncovered) {
    for (const ReduceData& reduce : uncovered.PartlyUncovered)
        _signal->Fire(HiddenObjectAffectedSignal{State().GetVisualChange(reduce.Index), reduce});
    for (const int index : uncovered.Objects)
        CollectHiddenObject(index);
}

void MatchRules::CollectHiddenObject(int index) {
    PairtileState& state = State();
    const int id = state.Board.SpecialIds[index];
    MatchItem item;
    const auto report = [&](const char* event, MatchItem revealed) {
        _telemetry->PlainEvent(event);
        item = revealed;
    };
    switch (state.Board.Specials[index]) {
    case MatchSpecialType::Blinds: report("blinds-revealed", MatchItem::Blinds(id)); break;
    case MatchSpecialType::Curtain: report("curtain-opened", MatchItem::Curtains(id)); break;
    case MatchSpecialType::Oscar: report("hidden-object-collected", MatchItem::HiddenObject(id)); break;
    default: break;
    }

    // Taken before the state becomes `Collected`, so the signal describes the object as it looked
    // on the board.
    const CardVisualChange change = state.GetVisualChange(index);
    state.Board.States[index] = MatchTileState::Collected;
    // An object that no open target wants still leaves the board, with a plain disappearance.
    if (const auto added = state.Target.TryAdd(index, item)) {
        _signal->Fire(HiddenObjectCollectedSignal{change, added.ModifiedState});
        AfterTargetAdded(added);
    } else {
        _signal->Fire(CardDisappearSignal{change.Location});
    }
}

// A final credit does both steps: it announces the completed target first, then wins the level. A
// plain `Added` does neither.
void MatchRules::AfterTargetAdded(const MatchStageTargetContainer::AddOperation& added, bool isMagnet) {
    using enum MatchStageTargetContainer::AddOperationType;
    if (added.Result == AddedAndCompleted || added.Result == AddedAndFinished)
        _signal->Fire(StageTargetsReachedSignal{added.CurrentState, TileAddress::Target(added.ItemIndex), isMagnet});
    if (added.Result == AddedAndFinished)
        StageComplete();
}

void MatchRules::StageComplete() {
    const int level = State().LevelSubData.LevelId;
    // Set before the signals, so `Tap` already refuses input while they run, and `CollectTile`
    // sees the win when it checks for a full hand.
    State().Won = true;
    _signal->Fire(StageCompleteSignal{level});
    OnLevelCompleted(level);
    _telemetry->LevelDone();
}

void MatchRules::OnLevelCompleted(int level) {
    _signal->Fire(LevelCompletedSignal{level, level + 1});
}

// Lists board cards, then hand slots in ascending order, then super-undo tiles. The ascending
// slots suit the backward walk in `TryRemoveTiles`.
std::vector<TileAddress> MatchRules::GetUnusedCards() const {
    std::vector<TileAddress> cards;
    for (const BoardCardInitData& card : State().GetBoardCards().Cards)
        cards.push_back(card.Location);
    for (int slot = 0; slot < State().Hand.Count(); ++slot)
        cards.push_back(TileAddress::Hand(slot));
    for (const auto& [key, tile] : State().ExtraBoard.ExtraTiles)
        cards.push_back(TileAddress::SuperUndo(key));
    return cards;
}

std::vector<SpecialEffectEntry> MatchRules::GetUnusedBoosts() const {
    // Works on a copy, so filtering out the specials without uses leaves the bar untouched.
    std::vector<SpecialEffectEntry> boosts = State().Specials.Entries;
    std::erase_if(boosts, [](const SpecialEffectEntry& entry) { return entry.Actives < 1; });
    return boosts;
}

// Cards count as collected once they move to the hand, so true does not mean that the hand is
// empty. It clears the history but neither sets `Won` nor fires a signal.
bool MatchRules::TryCompleteLevel() {
    const bool cleared =
        std::ranges::count(State().Board.States, MatchTileState::Collected) == State().Board.ArrayCount;
    if (cleared)
        ClearHistory();
    return cleared;
}
