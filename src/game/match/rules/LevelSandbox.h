#pragma once

#include "engine/di/Container.h"
#include "game/match/rules/MatchBoosters.h"
#include "game/match/rules/MatchRules.h"

/// The real rules with nothing around them, for the level generator, tests and benchmarks.
class LevelSandbox {
public:
    /// The seed is for the magnifier.
    explicit LevelSandbox(uint64_t seed = 0);

    PairtileState& Start(const LevelSetup& setup);
    PairtileState& State() const { return *_holder->State; }
    void Tap(int boardIndex) { Rules->Tap(TileAddress::Board(boardIndex)); }

    MatchRules* Rules;
    MatchBoosters* Boosters;
    SignalBus* Signals;

private:
    Container _container;
    PairtileHolder* _holder;
};
