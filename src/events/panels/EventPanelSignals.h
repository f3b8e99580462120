#pragma once

#include "events/core/TlEventType.h"

/// The tiered bar of an event panel has passed the threshold of a tier, whose rewards answer.
struct AnimateSpinnerTierRewardSignal {
    int Index = 0;
};

/// What the event badge hands on to the event panel's bar when it animates its own.
struct SpinnerBarAnimData {
    TlEventType Type = TlEventType::None;
    int From = 0;
    int To = 0;
    float AnimDuration = 0;
    /// How long a full bar stays full before it drops to empty.
    float ResetDelay = 0;
    bool RedeemingAll = false;
    bool FastAnimation = false;

    bool operator==(const SpinnerBarAnimData&) const = default;
};

/// The side panel relays the badge's bar animation to the event panels.
struct AnimateSpinnerEventProgressSignal {
    SpinnerBarAnimData Data;
};

/// An event's bar is full: the panel plays its collect animation.
struct AnimateEventBadgeFullSignal {
    TlEventType Type = TlEventType::None;
};

/// The bars of an event are to show where it really stands, after a reward window.
struct CheckEventBadgeProgressSignal {
    TlEventType Type = TlEventType::None;
    bool NextFrame = false;
};

/// A tiered event's points have grown: its bar is to play them.
struct AnimateEventTieredProgressSignal {};

/// A tiered event's bar is to show where it stands, without animation.
struct TryUpdateSpinnerTieredBarSignal {};
