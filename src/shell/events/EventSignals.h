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
