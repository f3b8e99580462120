#pragma once

#include "data/SyncSignals.h"
#include "ui/anim/AnimationSignals.h"

#include <cstdint>

/// About the classic tournament's animations: `End` when the player's rank changed in a refresh.
struct TournamentSignal {
    ::AnimatorState AnimationState = AnimatorState::None;
};

/// The classic tournament's points or entry items changed.
struct TournamentProgressedSignal {};

/// A rank animation of the classic tournament is due.
struct AnimateTournamentRankSignal {};

/// The tournament badge animates its bonus bar.
struct AnimateTournamentBonusBarSignal {
    bool Realtime = false;
};

/// A configuration answer has been dealt with.
struct TournamentConfigLoadedSignal {};

/// A finishing realtime tournament's final standings arrived.
struct TournamentFinalizedSignal {
    int64_t Identifier = 0;
};
