/*
 * Runs a number from a start to an end value and hands each value to a callback. Start wakes the
 * tweener in the animations and delivers the first value, and Step adds the elapsed seconds on
 * each call. Reaching the duration ends the run through Stop, just as a call from outside does.
 */
#include "ui/anim/Tweener.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(TweenerBuilder);

Tweener& Tweener::Duration(float seconds) {
    _duration = seconds;
    return *this;
}

Tweener& Tweener::StartValue(float value) {
    _startValue = value;
    return *this;
}

Tweener& Tweener::EndValue(float value) {
    _endValue = value;
    return *this;
}

Tweener& Tweener::OnChange(std::function<void(float)> setter) {
    _setter = std::move(setter);
    return *this;
}

Tweener& Tweener::OnStop(std::function<void()> onStop) {
    _onStop = std::move(onStop);
    return *this;
}

Tweener& Tweener::Start() {
    const auto self = shared_from_this(); // The callbacks may drop this tweener.
    _animations.Wake(*this);
    _time = 0;
    _inProgress = true;
    ApplyValue();
    return *this;
}

void Tweener::Stop() {
    // Clearing the flag first makes a second Stop do nothing, and lets the callback start a new
    // run.
    if (!std::exchange(_inProgress, false))
        return;
    if (const auto onStop = _onStop)
        onStop();
}

bool Tweener::Step(float seconds) {
    const auto self = shared_from_this();
    if (_inProgress) {
        _time += seconds;
        ApplyValue();
    }
    // The local pointer counts as one owner, so a count of 1 means that nobody else holds the
    // tweener.
    return _inProgress && self.use_count() > 1;
}

void Tweener::ApplyValue() {
    const auto setter = _setter;
    if (!setter)
        return;
    // A duration of 0 counts as complete, so Start delivers the end value and stops at once.
    const float progress = NormalizedEvaluate(_duration <= _time ? 1 : _time / _duration);
    setter(progress == 1 ? _endValue : LerpUnclamped(_startValue, _endValue, progress));
    if (_duration <= _time)
        Stop();
}
