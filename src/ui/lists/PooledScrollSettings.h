#pragma once

#include "engine/base/Enum.h"

class Markup;

NAMED_ENUM(ScrollDirection, Vertical, Horizontal);
NAMED_ENUM(CustomFocus, None, Tournament);

/// The tuning of one pooled list. `Read` lists the attributes. Speeds are canvas units a frame.
struct PooledScrollSettings {
    /// The gap between views.
    float Padding = 0;
    /// The longest step of a drag.
    float SpeedClampFactor = 25;
    /// The smoothing time of the inertia, and how fast it may slow the list down.
    float DecelerationTime = 0.25f;
    float Speed = 100;
    // For snapping lists: what counts as a swipe, what counts as rest, and how quickly they snap.
    float SwipeVelocity = 10;
    float Magnitude = 4;
    float AnimatingSpeed = 14;
    /// How many records a focus treats as one screenful; 0 for as many as there are views.
    int VisibleViewCountOnViewport = 0;
    int ViewsFromEdgeToCenter = 0;
    CustomFocus FocusType = CustomFocus::None;
    ScrollDirection Direction = ScrollDirection::Vertical;
    /// The list starts at its end.
    bool Inverse = false;
    /// Leaves all drags to whatever scrolls around the list.
    bool BlockScroll = false;
    /// Takes drags, and ignores them.
    bool InActiveBlockScroll = false;
    float MoveToElementStartSpeed = 130;
    float MoveToElementStartMaxSpeed = 200;
    float MoveToElementFinishDuration = 0.7f;
    /// Leaves a drag to whatever scrolls around the list if it runs `ScrollOverlayMinValue` times further across.
    bool EnableScrollOverlay = false;
    float ScrollOverlayMinValue = 2;
    /// A focus first sorts the views by their `IViewOriginalPosition`.
    bool ForceResorting = false;
    /// Carried only: a list places its views in a row in every frame, so they can never come to overlap.
    bool ValidateViewsOnEndScrolling = false;

    void Read(const Markup& markup);
};
