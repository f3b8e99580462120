#pragma once

#include "data/kinds/TlEventType.h"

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

/// The event badges look at their progress again, now or in the next frame.
struct CheckEventBadgeProgressSignal {
    TlEventType Type = TlEventType::None;
    bool NextFrame = false;
};

// Declared for the event windows; nothing fires them yet.
struct EventAnimationSignal {};
struct EventBubbleStateChanged {
    bool AutospinPauseState = false;
};
struct TripleFestivalReward {};

/// What an event badge's bar hands to the event panel of the main mechanic, so that both show the same gain.
struct SpinnerBarAnimData {
    TlEventType Type = TlEventType::None;
    int From = 0;
    int To = 0;
    float AnimDuration = 0;
    float ResetDelay = 0;
    bool RedeemingAll = false;
    bool FastAnimation = false;

    bool operator==(const SpinnerBarAnimData&) const = default;
};

/// The side panel passes a badge's bar animation on to the event panel.
struct AnimateSpinnerEventProgressSignal {
    SpinnerBarAnimData Data;
};

/// The event's badge plays its full animation; the event service fires it before it queues a reward.
struct AnimateEventBadgeFullSignal {
    TlEventType Type = TlEventType::None;
};

/// The event's badge animates its bar up to the new points.
struct AnimateEventBadgeBarSignal {
    TlEventType Type = TlEventType::None;
};

/// The tiered bar of the main mechanic's event panel animates.
struct AnimateEventTieredProgressSignal {
    TlEventType Type = TlEventType::None;
};

/// A tiered event's bar is to show where it stands, without animation.
struct TryUpdateSpinnerTieredBarSignal {};
