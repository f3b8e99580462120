#pragma once

#include "economy/kinds/SpinnerType.h"
#include "economy/records/SpinResult.h"
#include "engine/base/Enum.h"

/// Where the reels of a spinner are: at rest, ready to go, or turning.
NAMED_ENUM(ReelSpinState, Idle = 0, Ready, Spinning);

/// What the reels of a spinner's screen report as they start and stop ("REEL STATE UPDATE").
struct ReelSpinEventData {
    ReelSpinState ReelState = ReelSpinState::Idle;
};

/// A spin has started, and its cost is paid.
struct SpinSignal {
    SpinnerType Type = SpinnerType::Regular;
};

/// The board game's dice are thrown; in the "board_game" group a roll stands for a spin.
struct RollSignal {};

/// A spin has landed, and its prize is being paid.
struct SpinExecuted {
    SpinResult Result;
    SpinnerType Type = SpinnerType::Regular;
};

/// After every regular spin, and that of the pyramid, for the pyramid's own listeners.
struct PyramidSpinExecuted {
    SpinResult Result;
    SpinnerType Type = SpinnerType::Regular;
};

/// The checks after a spin are done: a popup has shown, or the next spin is on its way.
struct AfterSpinCheckDone {
    bool WillAutospin = false;
};

struct AutoSpinChangedSignal {
    bool AutoSpin = false;

    bool operator==(const AutoSpinChangedSignal&) const = default;
};

struct SpinnerReelStateChangedSignal {
    ReelSpinState State = ReelSpinState::Idle;

    bool operator==(const SpinnerReelStateChangedSignal&) const = default;
};

/// A spinner's bet has changed. `Index` is the new index, or 0 where the change names none.
struct SpinBetChanged {
    int Index = 0;
    SpinnerType Type = SpinnerType::Regular;
};

/// The spinners point out that higher bets are there to choose.
struct ShowNewBetsAvailableInfoSignal {
    bool SpecialCase = false;
};

/// The footer points at the spinner.
struct ShowGoToSpinInfoBubbleSignal {};
