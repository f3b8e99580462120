#pragma once

#include "engine/async/Async.h"

#include <functional>

/// Calls `step` with the game time that has passed: at once with 0, then in every frame, and last with `seconds`.
Async<> EachFrame(const Owner& owner, float seconds, std::function<void(float elapsed)> step);
