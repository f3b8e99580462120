#pragma once

#include "engine/async/Async.h"

#include <functional>

/// Asks waits to give up. Copies share one flag; the default token is never cancelled.
class CancellationToken {
public:
    bool IsCanceled() const { return _canceled && *_canceled; }
    void ThrowIfCanceled() const {
        if (IsCanceled())
            throw OperationCanceled();
    }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> _canceled;
};

class CancellationSource {
public:
    CancellationSource() { _token._canceled = std::make_shared<bool>(false); }

    const CancellationToken& Token() const { return _token; }
    void Cancel() const { *_token._canceled = true; }

private:
    CancellationToken _token;
};

/// A wait for the frame loop, made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, GameTime, RealTime, Condition, EndOfFrame };

    Kind For;
    double Amount = 0;
    std::function<bool()> Condition;
    CancellationToken Token;

    bool await_ready() const { return Token.IsCanceled() || (Condition && Condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(waiter.promise().State());
    }
    void await_resume() const { Token.ThrowIfCanceled(); }

private:
    void Schedule(AsyncState& waiter);
};

/// These resume after the components' `Update`, and never in the frame in which they began.
Wait NextFrame(CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
/// Seconds of game time, which the time scale stretches.
Wait Delay(double seconds, CancellationToken token = {});
Wait DelayUnscaled(double seconds, CancellationToken token = {});
/// Does not wait at all if the condition already holds.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Resumes after this frame is drawn, before destroyed objects go.
Wait EndOfFrame(CancellationToken token = {});
