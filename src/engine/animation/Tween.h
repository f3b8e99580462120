#pragma once

#include "engine/animation/Motion.h"
#include "engine/async/Async.h"

#include <memory>

/// A sequence of motions in game time. It starts moving in the next frame and ends with its owner, so callbacks may
/// capture that. This is only a handle: dropping it stops nothing.
///
///     _sequence = Tween(this).Append(Motion::Scale(gift, 1.2f, 0.2f)).Join(Motion::Fade(glow, 1, 0.2f));
///     co_await _sequence;
class Tween {
public:
    /// A tween that is already over.
    Tween() = default;
    explicit Tween(const Owner* owner);
    Tween(const Owner* owner, Motion motion);

    /// After everything so far.
    Tween Append(Motion motion) const;
    /// Together with what was appended last.
    Tween Join(Motion motion) const;
    Tween Insert(float time, Motion motion) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    /// Runs after the last motion, when the tween is no longer active.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// With `complete`, everything that is still to come happens inside this call, callbacks included.
    void Kill(bool complete = false) const;

    /// Waits until the tween is complete or killed.
    Async<> operator co_await() const { return _run; }

private:
    struct Timeline;

    static Async<> Run(const Owner* owner, std::shared_ptr<Timeline> timeline);

    std::shared_ptr<Timeline> _timeline;
    Async<> _run;
};
