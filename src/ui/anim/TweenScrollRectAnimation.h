#pragma once

#include "ui/anim/BaseUIAnimation.h"
#include "ui/anim/ScrollRectValueTween.h"

#include <functional>
#include <string>

class ScrollView;

/// Lets the scroll view on or below its object chase a tween:
/// `<Add type="TweenScrollRectAnimation" event="APPEAR" from="0" to="-1080" duration="0.3" curve="0:0, 1:1 Smooth"/>`.
class TweenScrollRectAnimation : public BaseUIAnimation {
public:
    void Execute(std::string_view eventType) override;
    void Play();
    void Stop();
    void AddTweenData(ScrollRectValueTween tween);

    std::function<void()> OnTweenDone;
    bool IsPlaying = false;
    float CurrentTime = 0;
    std::string Event;
    Ref<ScrollView> Target;
    ScrollRectValueTween Tweens;

private:
    void Configure(const Markup& markup) override;
    void Update() override;
    void Apply(float value) const;

    /// How near the end counts as having arrived.
    float _floatDifference = 1;
    float _yVelocity = 0;
};
