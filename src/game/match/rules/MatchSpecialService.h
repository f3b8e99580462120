#pragma once

#include "engine/di/Inject.h"
#include "game/match/rules/MatchCardService.h"
#include "game/match/rules/PairtileState.h"

#include <optional>
#include <vector>

class ILevelTelemetry;
class MatchRules;
class SignalBus;
struct Uncovered;

/// Counts progress towards the specials, credits gold, carpet and bird tiles, and sets off the magnet and the bomb.
class MatchSpecialService {
public:
    /// Advances the special that a tapped card carries.
    bool TryCollectSpecialTiles(TileAddress address);
    /// Credits a gold or carpet tile.
    bool TryCollectSingleSpecialGoalTarget(int index);
    /// Credits three birds, if the card that completed the match is one.
    bool TryCollectMatchedSpecialGoalTarget(int index, const std::vector<TileAddress>& mergedCards);
    /// Settles a match that was pulled together. `origins` are the layout indexes of the three cards.
    void ResolvePulledMatch(int index, int itemId, const std::vector<TileAddress>& cards,
                            const std::vector<int>& origins);

    /// Spends a use only on success. The caller resolves the uncovered objects.
    bool UseSpecialsType(int index, MatchSpecialType type, Uncovered& uncovered);
    void ResetSpecialBadgeProgress(MatchSpecialType type);

private:
    PairtileState& State() const { return *_gameHolder->State; }
    /// Only an object tile has one.
    std::optional<int> TryGetSpecialId(int index) const;
    bool Magnet(int tileIndex, Uncovered& uncovered);
    std::optional<MatchEntry> GetAnyWithCountForMagnet(int tileIndex) const;
    bool Bomb(int epicenter, Uncovered& uncovered);
    TileMovement CreateBombedTile(int index, CardCoordinate cell, Uncovered& uncovered);
    /// Returns the uses that are left.
    int Spend(MatchSpecialType type);

    Inject<PairtileHolder> _gameHolder;
    Inject<MatchCardService> _cardService;
    Inject<MatchRules> _rules;
    Inject<SignalBus> _signalBus;
    Inject<ILevelTelemetry> _telemetry;
};
