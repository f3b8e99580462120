/*
 * Carries out the three boosters on the state in the holder, going through Playing first so that a
 * missing or won level is left alone. Undo reverses the newest entry of the history, while super
 * undo and the magnifier move cards in ways the history can't reverse and so clear it. Both undo
 * boosters also switch the difficulty to Easy, which the generator reads when it deals the next
 * cards.
 */
#include "game/match/rules/MatchBoosters.h"

#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/match/rules/ILevelTelemetry.h"
#include "game/match/rules/MatchRules.h"
#include "game/match/rules/MatchSpecialService.h"
#include "game/match/signals/RuleSignals.h"
#include "shell/alerts/ShowAlertSignal.h"

#include <algorithm>

REGISTER_SERVICE(MatchBoosters);

PairtileState* MatchBoosters::Playing() const {
    return _holder->State && !_holder->State->Won ? _holder->State.get() : nullptr;
}

// Fires an alert when it refuses during play, so it is no silent query. An empty hand is reported
// ahead of an empty history.
bool MatchBoosters::IsUndoValid() {
    const PairtileState* state = Playing();
    if (!state)
        return false;
    if (state->Hand.Count() == 0)
        _signal->Fire(ShowAlertSignal{"Can't use undo because hand is empty", AlertType::Error});
    else if (state->History.empty())
        _signal->Fire(ShowAlertSignal{"Can't use undo because tile counted to target", AlertType::Error});
    return state->Hand.Count() > 0 && !state->History.empty();
}

void MatchBoosters::DoUndo() {
    PairtileState* state = Playing();
    if (!state || state->History.empty())
        return;
    // The entry is read before it is popped, since Undo takes it by reference.
    const auto [index, covered] = state->MatchBoardLogicalState.Undo(state->History.back());
    state->History.pop_back();
    state->Board.States[index] = MatchTileState::Clickable;
    for (const int below : covered)
        state->Board.States[below] = MatchTileState::Gray;

    // The slot is found by item. Among equal cards the rightmost leaves, which is the one TryAdd
    // put in last.
    const int slot = state->Hand.TryRemove({state->Board.Visuals[index], index}).RemoveIndex;
    ++state->InfoData.PowerUpsUsed;
    _signal->Fire(HandItemUndoSignal{state->GetVisualChanges(covered), state->GetCardPosition(index),
                                     TileAddress::Hand(slot), TileAddress::Board(index)});
    state->Difficulty.Difficulty = DifficultyType::Easy;
}

bool MatchBoosters::IsSuperUndoValid() const {
    return Playing() && Playing()->Hand.Count() > 0;
}

void MatchBoosters::DoSuperUndo() {
    if (!IsSuperUndoValid())
        return;
    PairtileState& state = *Playing();
    std::vector<TileData>& hand = state.Hand.Cards;
    const int count = std::min(PairtileExtraBoard::ExtraTilesRow, state.Hand.Count());
    // The span looks into the hand itself, so the cards must be handed over before the erase
    // below.
    SuperUndoCardsAddedSignal moved{.AddedToSuperUndo = state.ExtraBoard.Add(std::span(hand).first(count))};
    // These are slots as they were before the erase: with five cards in hand, slots 0, 1 and 2 are
    // reported and two cards remain.
    for (int slot = 0; slot < count; ++slot)
        moved.RemovedFromHand.push_back(TileAddress::Hand(slot));
    hand.erase(hand.begin(), hand.begin() + count);

    ++state.InfoData.PowerUpsUsed;
    _signal->Fire(moved);
    state.Difficulty.Difficulty = DifficultyType::Easy;
    // Otherwise DoUndo could put a card back on the board while it also lies in a super-undo slot.
    _rules->ClearHistory();
}

// Tries interactable cards, then visible ones, then any, and within each list prefers items with
// one card in hand to those with two. An item with two in hand and one clickable card thus beats
// one with a single card in hand whose other copies are only visible. Items with none in hand are
// never chosen.
std::optional<MatchEntry> MatchBoosters::GetAnyMatchForMagnifier() {
    if (!Playing())
        return std::nullopt;
    const Matches matches = _cardService->CalculateMatches();
    for (const auto* entries : matches.NearestFirst()) {
        for (const int held : {1, 2}) {
            std::vector<const MatchEntry*> choices;
            for (const MatchEntry& entry : *entries) {
                if (entry.Addresses.size() >= MatchGenerator::MATCH_COUNT &&
                    std::ranges::count(entry.Addresses, TileLocation::Hand, &TileAddress::Location) == held)
                    choices.push_back(&entry);
            }
            // Returns a copy, because the choices point into the local matches.
            if (!choices.empty())
                return *choices[_random->Next(static_cast<int>(choices.size()))];
        }
    }
    return std::nullopt;
}

bool MatchBoosters::DoMagnifier() {
    const auto entry = GetAnyMatchForMagnifier();
    if (!entry)
        return false;
    PairtileState& state = *Playing();
    std::vector<TileAddress> combined = entry->Addresses;
    // The sort must come before the cut to three, since it decides which copies stay. Being
    // stable, it leaves cards that compare equal in the entry's order, with board cards from the
    // top down.
    std::ranges::stable_sort(combined, OrderByHandAddresses);
    combined.resize(MatchGenerator::MATCH_COUNT);

    Uncovered uncovered;
    // Must run before the signal and the hidden objects below, which read what it uncovered.
    const std::vector<int> origins = _rules->TryRemoveTiles(combined, uncovered);
    _rules->ClearHistory();
    _signal->Fire(MagnifierUsedSignal{combined, state.GetVisualChanges(uncovered.Cards)});
    // The last is a board card if there is one among them, and else a hand card.
    _specials->ResolvePulledMatch(origins.back(), entry->TileId, combined, origins);
    _rules->ResolveHiddenObjects(uncovered);

    ++state.InfoData.PowerUpsUsed;
    _telemetry->PlainEvent("magnifier_use");
    return true;
}
