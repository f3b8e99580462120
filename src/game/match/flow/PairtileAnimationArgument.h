#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(MatchAnimationType, Idle = 0, AlignOnHand, InitializeBoard, GoingToHand, Merging, MergeGoToGrid,
           GoingToCoins, GoingToTarget, AddTarget, TargetCompleted, GoToMagnetHandAndMerge, BombActivated, Undo,
           SuperUndo, GoingToSecondHand, GoingToExtraTiles, Shuffle, LevelCompleted, MatchSpecialIncrease);

/// Tags a step by what it does.
struct PairtileAnimationArgument {
    MatchAnimationType AnimationType = MatchAnimationType::Idle;
    /// Of a target or a board card.
    int Index = -1;

    bool operator==(const PairtileAnimationArgument&) const = default;
};
