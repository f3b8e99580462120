#pragma once

#include "data/LoadingType.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/system/TimeSpan.h"

#include <optional>

/// A profile is in place. A run hears `ServerFirstLoad` while it loads, `Cache` on the main scene's first frame,
/// and `ServerRefresh` after every later full answer.
struct LoadCompletedSignal {
    LoadingType Type = LoadingType::Cache;
};

/// A full load from the server starts.
struct LoadingFromServerFull {};

struct LoadFromServerReceived {
    bool Success = false;
};

/// The game went to the background, or came back. Not before the first server load has completed.
struct ApplicationPausingSignal {
    bool Pausing = false;
    /// The time away, on coming back.
    std::optional<TimeSpan> SinceLastPause;
};

/// The player is back after five minutes or more; a full sync follows.
struct LongLostFocus {};

/// The player is logged in, as a guest or with Facebook.
struct LoggedInGameSignal {};

/// A full answer other than the run's first has been applied to the profile.
struct InitializeFullSignal {};

struct OnAccountSwitch {};
