#pragma once

#include "engine/async/Wait.h"

#include <cstdint>
#include <vector>

/// Keeps the frame's time and resumes waiting coroutines. The `World` has one; there is one at a time.
class Scheduler : public Owner {
public:
    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;

    /// Null outside an engine.
    static Scheduler* Current();

    void BeginFrame(float realSeconds);
    void ResumeDue();
    void ResumeEndOfFrame();

    /// `wait` lies in the waiter's frame, and is only read while that is running.
    void Add(AsyncState& waiter, const Wait& wait);
    /// Resumes a coroutine at the next chance, when doing so inside the current call would not be safe.
    void ResumeSoon(AsyncState& waiter);
    /// In how many real seconds the soonest wait for a time ends; 0 when one resumes in the next frame, negative when
    /// none waits for a time. Waits for frames and conditions are not counted: nobody knows when they end.
    double NextDeadlineIn() const;

    struct FrameTime {
        int64_t Frame = 0;
        double Game = 0, Real = 0;
        float Delta = 0, RealDelta = 0;
        float Scale = 1;
    } Clock;

private:
    struct Sleeper {
        std::shared_ptr<AsyncState> Waiter;
        const Wait* Reason;
        int64_t FirstFrame;
        double Deadline;
    };

    bool IsDue(const Sleeper& sleeper) const;
    void Wake(std::vector<Sleeper>& sleepers);

    std::vector<Sleeper> _sleepers;
    std::vector<Sleeper> _endOfFrame;
};
