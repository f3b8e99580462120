#pragma once

#include "engine/animation/AnimationCurve.h"

/// The feel of the board. A curve leads from 0 to 1, and its last key is the length of the motion in seconds.
struct PairtileAnimationParameters {
    static AnimationCurve Over(float seconds, Ease ease) { return {{0, 0}, {seconds, 1, ease}}; }

    float GoToSpecialBadgeTime = 0.2f;
    float ResetSpecialBadgeTime = 0.3f;
    AnimationCurve GoToGridAllCurve = Over(0.3f, Ease::OutCubic);
    AnimationCurve GoToGridCurve = Over(0.28f, Ease::InOutQuad);
    AnimationCurve GoToHandCurve = Over(0.22f, Ease::OutSine);
    AnimationCurve GoToPowerUpCurve = Over(0.35f, Ease::InOutQuad);
    AnimationCurve MergeCurve = Over(0.15f, Ease::InQuad);
    AnimationCurve AlignCurve = Over(0.16f, Ease::OutQuad);
    AnimationCurve SuperUndoCurve = Over(0.25f, Ease::OutCubic);
    AnimationCurve GoToMagnetHandCurve = Over(0.3f, Ease::InOutCubic);
    AnimationCurve BombMoveCurve = Over(0.4f, Ease::OutCubic);
    AnimationCurve BombTravelCurve = Over(0.4f, Ease::InOutQuad);
    AnimationCurve GoToTargetCurve = Over(0.5f, Ease::InOutQuad);
    AnimationCurve HiddenObjectToTargetCurve = Over(0.4f, Ease::InOutQuad);
    /// This one is stretched over the clip of whatever flies.
    AnimationCurve SpecialToTargetCurve = Over(1, Ease::InOutQuad);
    AnimationCurve GoToSpecialBadgeCurve = Over(0.35f, Ease::InOutQuad);
    AnimationCurve GoToSpecialButtonCurve = Over(0.45f, Ease::InOutQuad);
    AnimationCurve BlindsScrollCurve = Over(0.25f, Ease::OutCubic);
    /// When matched cards have popped and the hand closes up. Their clip goes on.
    float MergeEndTime = 0.2f;
    float MagnetSizeIncrease = 1.5f;
    float UnusedRewardDelay = 0.1f;
    float MagnetCardDistance = 16;
    /// Between two cards of the deal.
    float GoToGridDelay = 0.007f;
};
