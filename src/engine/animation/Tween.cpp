/*
 * Plays motions along one timeline that all copies of a tween handle share. Append, Join and
 * Insert place entries on it in order of start, a coroutine adds up frame time, and GoTo applies
 * whatever that time has reached. Kill may drive GoTo as well, even from inside a callback, so the
 * timeline's state is updated before user code runs.
 */
#include "engine/animation/Tween.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Faults.h"

#include <algorithm>
#include <limits>
#include <list>

struct Tween::Timeline {
    struct Entry {
        float Start;
        Motion Step;
        bool IsDone = false;
    };

    // Once the owner is gone this turns false, so GoTo calls nothing more.
    bool IsActive() const { return !IsOver && OwnerLife.IsAlive(); }

    void GoTo(float time) {
        for (auto entry = Entries.begin(); entry != Entries.end() && entry->Start <= time && IsActive(); ++entry) {
            if (entry->IsDone || !entry->Step.Apply)
                continue;
            // Marked before the call, so a nested GoTo from Kill(true) cannot run it again. A
            // duration of 0 is done at once and never reaches the division below.
            entry->IsDone = time >= entry->Start + entry->Step.Duration;
            entry->Step.Apply(
                entry->IsDone ? 1 : ApplyEase(entry->Step.Easing, (time - entry->Start) / entry->Step.Duration));
        }
        // Length is read after the loop, so a callback that appends a motion with a duration
        // postpones completion.
        if (IsActive() && time >= Length) {
            IsOver = true;
            if (const auto completed = std::move(Completed))
                completed();
        }
    }

    // Must stay the first member: the constructor initialises the aggregate with it alone.
    Lifetime OwnerLife;
    /// In order of their starts. A list, because a callback may add to it while its own entry is running.
    std::list<Entry> Entries;
    std::function<void()> Completed;
    float Length = 0;
    float LastStart = 0;
    bool IsOver = false;
};

Tween::Tween(const Owner* owner)
    : _timeline(std::make_shared<Timeline>(Lifetime(owner))), _run(Run(owner, _timeline)) {}

Tween::Tween(const Owner* owner, Motion motion) : Tween(owner) {
    Append(std::move(motion));
}

Async<> Tween::Run(const Owner* owner, std::shared_ptr<Timeline> timeline) {
    double time = 0;
    while (timeline->IsActive()) {
        co_await NextFrame();
        time += Time::Delta();
        try {
            timeline->GoTo(static_cast<float>(time));
        } catch (...) {
            // Ends the loop; otherwise a motion that throws before its end would throw again next
            // frame.
            timeline->IsOver = true;
            Faults::Report(std::current_exception());
        }
    }
}

Tween Tween::Append(Motion motion) const {
    // After motions of 0.2 and 0.3 seconds, the next starts at 0.5, and a Join then shares that
    // 0.5.
    if (_timeline)
        _timeline->LastStart = _timeline->Length;
    return Join(std::move(motion));
}

Tween Tween::Join(Motion motion) const {
    return Insert(_timeline ? _timeline->LastStart : 0, std::move(motion));
}

Tween Tween::Insert(float time, Motion motion) const {
    if (IsActive()) {
        _timeline->Length = std::max(_timeline->Length, time + motion.Duration);
        auto& entries = _timeline->Entries;
        // The upper bound keeps entries with equal starts in the order they were added.
        entries.insert(std::ranges::upper_bound(entries, time, {}, &Timeline::Entry::Start), {time, std::move(motion)});
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append({.Duration = seconds});
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Append({.Apply = [callback = std::move(callback)](float) { callback(); }});
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive())
        _timeline->Completed = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

void Tween::Kill(bool complete) const {
    if (!IsActive())
        return;
    // A callback may assign another tween to this very handle.
    const auto timeline = _timeline;
    if (complete)
        timeline->GoTo(std::numeric_limits<float>::infinity());
    timeline->IsOver = true;
}
