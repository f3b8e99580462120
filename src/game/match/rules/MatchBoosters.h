#pragma once

#include "engine/di/Inject.h"
#include "game/match/rules/MatchCardService.h"

#include <optional>

class ILevelTelemetry;
class MatchRules;
class MatchSpecialService;
class Random;
class SignalBus;
struct PairtileState;

/// Undo, super undo and magnifier. None of them works on a level that is won.
class MatchBoosters {
public:
    /// Shows the reason when the hand or the history is empty.
    bool IsUndoValid();
    /// Puts the last card back, and steers the deal in the player's favour from then on.
    void DoUndo();

    bool IsSuperUndoValid() const;
    /// Moves the hand's first three cards to the slots above it, and steers like `DoUndo`.
    void DoSuperUndo();

    /// A random item that the hand holds and of which three can be had, from as near the top as possible.
    std::optional<MatchEntry> GetAnyMatchForMagnifier();
    bool DoMagnifier();

private:
    /// Null when there is no level to act on.
    PairtileState* Playing() const;

    Inject<PairtileHolder> _holder;
    Inject<MatchRules> _rules;
    Inject<MatchCardService> _cardService;
    Inject<MatchSpecialService> _specials;
    Inject<SignalBus> _signal;
    Inject<ILevelTelemetry> _telemetry;
    Inject<Random> _random;
};
