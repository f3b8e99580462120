/*
 * Keeps the frame clock and the lists of waiting coroutines, and resumes those whose wait is over.
 * `BeginFrame` moves the clock on; `ResumeDue` and `ResumeEndOfFrame` each pass their own list to
 * `Wake`, which asks `IsDue` about its sleepers. `Add` and `ResumeSoon` fill the lists, even
 * during such a pass. The `Time` functions read the clock of the thread's current scheduler, or a
 * default one if there is none.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/Time.h"
#include "engine/base/Faults.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace {

thread_local Scheduler* currentScheduler = nullptr;

/// Keeps a wait of exactly n frames from taking one more through rounding.
constexpr double Tolerance = 1e-5;

Scheduler::FrameTime FrameClock() {
    return currentScheduler ? currentScheduler->Clock : Scheduler::FrameTime();
}

} // namespace

Scheduler::Scheduler() {
    if (currentScheduler)
        Fail("Only one engine can run at a time");
    currentScheduler = this;
}

Scheduler::~Scheduler() {
    EndLifetime();
    // Cancelling a sleeper can append its waiters through `ResumeSoon`, so a list is swapped out
    // before it is walked, and looked at again until it stays empty.
    for (auto* sleepers : {&_sleepers, &_endOfFrame})
        while (!sleepers->empty())
            for (const Sleeper& sleeper : std::exchange(*sleepers, {}))
                sleeper.Waiter->Cancel();
    currentScheduler = nullptr;
}

Scheduler* Scheduler::Current() {
    return currentScheduler;
}

void Scheduler::BeginFrame(float realSeconds) {
    ++Clock.Frame;
    Clock.RealDelta = realSeconds;
    Clock.Delta = realSeconds * Clock.Scale;
    Clock.Real += Clock.RealDelta;
    Clock.Game += Clock.Delta;
}

void Scheduler::Add(AsyncState& waiter, const Wait& wait) {
    // The first frame is the next one, so even a wait of zero lets the current frame pass.
    Sleeper sleeper{waiter.shared_from_this(), &wait, Clock.Frame + 1, 0};
    switch (wait.For) {
    // A wait of 3 begun in frame 10 is due in frame 13.
    case Wait::Kind::Frames: sleeper.Deadline = static_cast<double>(Clock.Frame) + wait.Amount; break;
    case Wait::Kind::GameTime: sleeper.Deadline = Clock.Game + wait.Amount - Tolerance; break;
    case Wait::Kind::RealTime: sleeper.Deadline = Clock.Real + wait.Amount - Tolerance; break;
    case Wait::Kind::Condition: break;
    case Wait::Kind::EndOfFrame: return _endOfFrame.push_back({sleeper.Waiter, nullptr, 0, 0});
    }
    _sleepers.push_back(std::move(sleeper));
}

void Scheduler::ResumeSoon(AsyncState& waiter) {
    // Without a reason the sleeper is due at the next pass, whatever the frame.
    _sleepers.push_back({waiter.shared_from_this(), nullptr, 0, 0});
}

void Scheduler::ResumeDue() {
    Wake(_sleepers);
}

void Scheduler::ResumeEndOfFrame() {
    Wake(_endOfFrame);
}

double Scheduler::NextDeadlineIn() const {
    // Stays at -1 if no sleeper has a time to offer; waits for frames or conditions offer none
    // unless they are cancelled or their waiter has ended.
    double soonest = -1;
    const auto consider = [&](double seconds) { soonest = soonest < 0 ? seconds : std::min(soonest, seconds); };
    for (const Sleeper& sleeper : _sleepers) {
        // `Wake` empties a place before resuming its waiter, so a call from inside a resumed
        // coroutine can meet empty ones.
        if (!sleeper.Waiter)
            continue;
        if (!sleeper.Reason || !sleeper.Waiter->IsRunning() || sleeper.Reason->Token.IsCanceled()) {
            consider(0);
            continue;
        }
        // At scale 0.5, a game wait with 1 second left is 2 real seconds away. At scale 0 game
        // time stands still, so it is left out.
        if (sleeper.Reason->For == Wait::Kind::RealTime)
            consider(std::max(sleeper.Deadline - Clock.Real, 0.0));
        else if (sleeper.Reason->For == Wait::Kind::GameTime && Clock.Scale > 0)
            consider(std::max(sleeper.Deadline - Clock.Game, 0.0) / Clock.Scale);
    }
    return soonest;
}

bool Scheduler::IsDue(const Sleeper& sleeper) const {
    // The waiter is asked first: the list does not own the wait that `Reason` points to, and must
    // not read it once the waiter has ended.
    if (!sleeper.Waiter->IsRunning() || !sleeper.Reason || sleeper.Reason->Token.IsCanceled())
        return true;
    if (Clock.Frame < sleeper.FirstFrame)
        return false;
    switch (sleeper.Reason->For) {
    case Wait::Kind::Frames: return static_cast<double>(Clock.Frame) >= sleeper.Deadline;
    case Wait::Kind::GameTime: return Clock.Game >= sleeper.Deadline;
    case Wait::Kind::RealTime: return Clock.Real >= sleeper.Deadline;
    default: return sleeper.Reason->Condition();
    }
}

void Scheduler::Wake(std::vector<Sleeper>& sleepers) {
    // By index, because resumed coroutines append to the list.
    for (size_t i = 0, count = sleepers.size(); i < count; ++i) {
        try {
            // The waiter is taken out before it resumes, because an append may move the whole
            // list. One that has already ended passes through here too, and its `Resume` does
            // nothing.
            if (IsDue(sleepers[i]))
                std::exchange(sleepers[i].Waiter, nullptr)->Resume();
        } catch (...) {
            // Only a condition can throw here; a coroutine keeps its own exceptions.
            Faults::Report(std::current_exception());
            // A condition that threw is not asked again; its waiter is cancelled instead.
            std::exchange(sleepers[i].Waiter, nullptr)->Cancel();
        }
    }
    // Emptied places are removed only now, so that the indexes hold during the loop.
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.Waiter; });
}

float Time::Delta() {
    return FrameClock().Delta;
}

float Time::UnscaledDelta() {
    return FrameClock().RealDelta;
}

double Time::Now() {
    return FrameClock().Game;
}

double Time::UnscaledNow() {
    return FrameClock().Real;
}

int64_t Time::FrameCount() {
    return FrameClock().Frame;
}

float Time::Scale() {
    return FrameClock().Scale;
}

void Time::SetScale(float scale) {
    if (currentScheduler)
        currentScheduler->Clock.Scale = scale;
}
