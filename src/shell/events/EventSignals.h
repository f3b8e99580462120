#pragma once

#include "events/core/TlEventType.h"

#include <memory>

struct EventState;

/// An event type has turned on, at the first activation of an occurrence, or off, as its state was removed.
struct EventChangedSignal {
    bool EventOn = false;
    TlEventType Type = TlEventType::None;
};

/// An event has gone one stage on.
struct EventProgressedSignal {
    int PreviousStage = 0;
    int PreviousProgress = 0;
    std::shared_ptr<EventState> State;
};

/// A travel or tiered travel event has gone several stages on at once.
struct TravelEventMassProgressedSignal {
    std::shared_ptr<EventState> State;
};

/// The saved states have followed the server's events, after a load. `EventDataValidatedSignal` comes right after.
struct EventDataConfigLoadedSignal {};
struct EventDataValidatedSignal {};

/// The building screen has come into view while travel events run, so that their badges can play.
struct CheckTravelEventBadgeSignal {};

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
struct AnimateEventTieredProgressSignal {
    TlEventType Type = TlEventType::None;
};

/// A tiered event's bar is to show where it stands, without animation.
struct TryUpdateSpinnerTieredBarSignal {};

// Declared for the event windows; nothing fires them yet.
struct EventAnimationSignal {};
struct EventBubbleStateChanged {
    bool AutospinPauseState = false;
};
struct TripleFestivalReward {};
