/*
 * Values that carry word of animations: their state, which kinds have ended, or which trigger on
 * which source has reached which status.
 */
#pragma once

#include "engine/base/Enum.h"

enum class AnimatorState { None, Play, End, ForceEnd };

// None is -1, so the real kinds count from 0 for Puzzle to 9 for AddEnergy.
NAMED_ENUM(CustomAnimationType, None = -1, Puzzle, Ruby, Gem, Wanted, MaxActivation, PyramidRegular, PyramidBigWin,
           PyramidJackpot, TeamToken, AddEnergy);

/// Reward bursts have ended.
struct CustomAnimationDoneSignal {
    std::vector<CustomAnimationType> AnimationsDone;
};

struct ProgressRewardAnimationDoneSignal {};

NAMED_ENUM(AnimationStatus, Unknown, Started, Done, TransitionToSecondAnim, EffectsDone, EffectsAndTransition);

struct AnimatorAnimationInfo {
    AnimationStatus Status = AnimationStatus::Unknown;
    std::string Trigger;
};

struct AnimatorAnimationStatus {
    AnimatorAnimationInfo Info;
    std::string Source;
};

/// A room's or a character's animation has reached a stage.
struct AnimationAnimationChangedSignal {
    AnimatorAnimationStatus Status;
};
