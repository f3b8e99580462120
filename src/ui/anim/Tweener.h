#pragma once

#include "engine/animation/Animations.h"

#include <functional>
#include <memory>

/// Moves one number at an even pace, and costs nothing while idle. It stops, without a callback, when it is dropped.
///
///     _count = _tweeners->Create();
///     _count->StartValue(0).EndValue(coins).Duration(1).OnChange([this](float value) { Show(value); }).Start();
class Tweener : public Owner, public Animations::IMover, public std::enable_shared_from_this<Tweener> {
public:
    explicit Tweener(Animations& animations) : _animations(animations) {}

    Tweener& Duration(float seconds);
    Tweener& StartValue(float value);
    Tweener& EndValue(float value);
    /// Without this callback the tween never ends by itself.
    Tweener& OnChange(std::function<void(float)> setter);
    Tweener& OnStop(std::function<void()> onStop);

    /// Delivers the first value at once. A running tween starts over.
    Tweener& Start();
    void Stop();
    bool InProgress() const { return _inProgress; }

protected:
    virtual float NormalizedEvaluate(float time) const { return time; }
    bool Step(float seconds) override;

private:
    void ApplyValue();

    Animations& _animations;
    float _duration = 0;
    float _startValue = 0;
    float _endValue = 0;
    std::function<void(float)> _setter;
    std::function<void()> _onStop;
    bool _inProgress = false;
    float _time = 0;
};

class TweenerBuilder {
public:
    std::shared_ptr<Tweener> Create() const { return std::make_shared<Tweener>(*_animations); }

private:
    Inject<Animations> _animations;
};
