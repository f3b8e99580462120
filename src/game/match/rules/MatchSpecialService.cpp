/*
 * Credits what a collected card carries and performs the magnet and the bomb. Special progress
 * goes to `Specials`, object tiles go to `Target`, and each credit fires its own signal before
 * `MatchRules` follows it up. Both boosters change the board first, then spend a use, then
 * announce the result. `MatchRules` starts this work and is called back for removals and wins, so
 * the two depend on each other.
 */
#include "game/match/rules/MatchSpecialService.h"

#include "engine/di/SignalBus.h"
#include "game/match/rules/BombBlast.h"
#include "game/match/rules/ILevelTelemetry.h"
#include "game/match/rules/MatchRules.h"
#include "game/match/signals/SpecialSignals.h"

#include <algorithm>

REGISTER_SERVICE(MatchSpecialService);

bool MatchSpecialService::TryCollectSpecialTiles(TileAddress address) {
    using enum MatchSpecialCollection::MatchSpecialAddResult;
    PairtileState& state = State();
    if (address.Location != TileLocation::Board)
        return false;
    const MatchSpecialType type = state.Board.Specials[address.Index];
    // Object tiles count towards the level's targets instead, through the two goal methods below.
    if (type == MatchSpecialType::None || type == MatchSpecialType::TargetTile)
        return false;
    const auto added = state.Specials.Add(address.Index, type);
    if (added.Result == Fail)
        return false;

    // Read after the credit, so a use that this card has just earned is included.
    const int uses = state.Specials.GetUsageCount(type);
    // The bar gets the count before this card and a step of 1. For the third card of a goal of 3
    // that is 2, 1 and 3.
    const SpecialProgressData progress{type, added.CurrentCount - 1, 1, added.Requirement.Count, address, uses};
    if (state.Board.EntityType[address.Index] == BoardEntityType::PowerUp)
        _signalBus->Fire(SpecialAlternativeProgressSignal{progress});
    else
        _signalBus->Fire(SpecialProgressSignal{progress});
    // Follows the progress signal, so listeners hear of the full bar before it is emptied.
    if (added.Result == AddedFinished)
        ResetSpecialBadgeProgress(type);
    return true;
}

void MatchSpecialService::ResetSpecialBadgeProgress(MatchSpecialType type) {
    const auto reset = State().Specials.Reset(type);
    if (reset.Result == MatchSpecialCollection::MatchSpecialAddResult::Reset)
        _signalBus->Fire(SpecialProgressResetSignal{type, reset.Requirement.Count});
}

std::optional<int> MatchSpecialService::TryGetSpecialId(int index) const {
    const PairtileBoard& board = State().Board;
    return board.Specials[index] == MatchSpecialType::TargetTile ? std::optional(board.SpecialIds[index])
                                                                 : std::nullopt;
}

bool MatchSpecialService::TryCollectSingleSpecialGoalTarget(int index) {
    const auto id = TryGetSpecialId(index);
    // Birds are left out because they count only as a matched three, in
    // `TryCollectMatchedSpecialGoalTarget`.
    if (!id || id == MatchItem::BirdTile)
        return false;
    const auto added = State().Target.TryAdd(index, MatchItem::ObjectTile(*id));
    if (!added)
        return false;
    _signalBus->Fire(
        TargetSpecialProgressSignal{{MatchSpecialType::TargetTile, TileAddress::Board(index), added.ModifiedState}});
    _rules->AfterTargetAdded(added);
    return true;
}

bool MatchSpecialService::TryCollectMatchedSpecialGoalTarget(int index, const std::vector<TileAddress>& mergedCards) {
    // Only the card at `index` is examined. A card without an object tile has no id, which
    // compares unequal and ends here too.
    if (TryGetSpecialId(index) != MatchItem::BirdTile)
        return false;
    // Credits all three at once and bypasses the once-per-card record that `TryAdd` keeps.
    const auto added =
        State().Target.TryAddMultiple(MatchGenerator::MATCH_COUNT, MatchItem::ObjectTile(MatchItem::BirdTile));
    if (!added)
        return false;
    _signalBus->Fire(TargetSpecialMatchedSignal{
        {MatchSpecialType::TargetTile, TileAddress::Board(index), added.ModifiedState, mergedCards}});
    _rules->AfterTargetAdded(added);
    return true;
}

void MatchSpecialService::ResolvePulledMatch(int index, int itemId, const std::vector<TileAddress>& cards,
                                             const std::vector<int>& origins) {
    // The match itself is settled first, then each card's own tile, and the birds last. This needs
    // layout indexes, since the addresses in `cards` may be hand slots.
    _rules->AfterCardAddedAndMatch(index, itemId, cards, true);
    for (const int origin : origins)
        TryCollectSingleSpecialGoalTarget(origin);
    TryCollectMatchedSpecialGoalTarget(index, cards);
}

bool MatchSpecialService::UseSpecialsType(int index, MatchSpecialType type, Uncovered& uncovered) {
    if (type == MatchSpecialType::Bomb)
        return Bomb(index, uncovered);
    return type == MatchSpecialType::Magnet && Magnet(index, uncovered);
}

// Takes one use without checking that any is left; `TryActivateSpecials` has done so before a tap
// gets here.
int MatchSpecialService::Spend(MatchSpecialType type) {
    if (State().Specials.UseSpecialType(type))
        _signalBus->Fire(SpecialTypeUsedSignal{type});
    return State().Specials.GetUsageCount(type);
}

// Looks for a group of the tapped card's item that has at least three cards and includes the
// tapped index. The entry is returned as a copy because `matches` ends with this call.
std::optional<MatchEntry> MatchSpecialService::GetAnyWithCountForMagnet(int tileIndex) const {
    const Matches matches = _cardService->CalculateMatches();
    for (const auto* entries : matches.NearestFirst()) {
        const auto entry = std::ranges::find(*entries, State().Board.Visuals[tileIndex], &MatchEntry::TileId);
        if (entry != entries->end() && entry->Addresses.size() >= MatchGenerator::MATCH_COUNT &&
            std::ranges::count(entry->Addresses, tileIndex, &TileAddress::Index) > 0)
            return *entry;
    }
    return std::nullopt;
}

bool MatchSpecialService::Magnet(int tileIndex, Uncovered& uncovered) {
    const auto entry = GetAnyWithCountForMagnet(tileIndex);
    if (!entry)
        return false;
    // Takes just the first three addresses, so a group of five leaves two in play.
    const std::vector combined(entry->Addresses.begin(), entry->Addresses.begin() + MatchGenerator::MATCH_COUNT);
    const std::vector<int> origins = _rules->TryRemoveTiles(combined, uncovered);
    // Drops the removals that `TryRemoveTiles` has just recorded, along with everything before
    // them.
    _rules->ClearHistory();

    const int usesLeft = Spend(MatchSpecialType::Magnet);
    _signalBus->Fire(SpecialMagnetSignal{
        .UsesLeft = usesLeft, .CombinedCards = combined, .VisualChanges = State().GetVisualChanges(uncovered.Cards)});
    ResolvePulledMatch(tileIndex, entry->TileId, combined, origins);
    _telemetry->LevelEvent("magnet_use");
    return true;
}

bool MatchSpecialService::Bomb(int epicenter, Uncovered& uncovered) {
    // Refused before anything changes, so a failed bomb costs no use.
    if (!State().IsClickValid(epicenter))
        return false;
    BombBlast blast(State(), epicenter);
    SpecialBombSignal signal{epicenter};
    for (const int index : blast.Candidates()) {
        // A candidate that finds no free cell stays where it is.
        if (const auto cell = blast.TakeFreeCell())
            signal.MovedTiles.push_back(CreateBombedTile(index, *cell, uncovered));
    }
    // Collected after the last move, so the visuals show the board as the whole blast leaves it.
    signal.VisualChanges = State().GetVisualChanges(uncovered.Cards);
    signal.UsesLeft = Spend(MatchSpecialType::Bomb);
    _signalBus->Fire(signal);
    _telemetry->LevelEvent("bomb_use");
    return true;
}

TileMovement MatchSpecialService::CreateBombedTile(int index, CardCoordinate cell, Uncovered& uncovered) {
    PairtileState& state = State();
    const auto lifted = state.MatchBoardLogicalState.Remove(index, TileChangeReason::Magnet);
    // A face-down card needs an item before it is shown. It draws ahead of the cards that its own
    // removal turns up, and the order of draws decides who gets what.
    if (lifted.WasFaceDown)
        state.Generator.Deal(index);
    state.Generator.OnTileRemoved(lifted);
    uncovered.Add(lifted);
    // An earlier move in the same blast may have listed this card as uncovered. Its look travels
    // in its own movement instead, so it is not reported twice.
    std::erase(uncovered.Cards, index);

    PairtileBoard& board = state.Board;
    board.X[index] = cell.X;
    board.Y[index] = cell.Y;
    board.Z[index] = board.OffsetX[index] = board.OffsetY[index] = 0;
    board.States[index] = MatchTileState::Clickable;
    // The cell is free, so the card covers nothing.
    state.MatchBoardLogicalState.Add(index, cell.X, cell.Y);

    // Read after the new coordinates and state are stored, so it describes the landing place.
    TileMovement movement{state.GetVisualChange(index), state.GetCardPosition(index)};
    movement.VisualChange.Visual.SizeX = movement.VisualChange.Visual.SizeY = 1;
    return movement;
}
