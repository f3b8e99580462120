#pragma once

/// The shipped game runs no timed event: `EventService::IsEventActive` answers that none is active. A test or a
/// scenario binds another value before the game is composed, to play the events through the real windows.
/// The piggy bank, the special gift and the special energy event have their own activation and run either way.
struct EventSwitch {
    bool TimedEventsActive = false;
};
