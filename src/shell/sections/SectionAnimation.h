#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/ScrollView.h"
#include "ui/anim/ScrollRectValueTween.h"

/// Slides the scroll view on its object along `Tweens`: `duration="0.35" curve="0:0, 1:1 OutCubic"`.
class SectionAnimation final : public Component {
public:
    void Play();
    void Stop(bool targetReached);
    bool IsPlaying() const { return Tweens.Active; }

    ScrollRectValueTween Tweens;
    /// After every step.
    Event<> OnRectChang;
    Event<> OnTweenDone;

private:
    void Configure(const Markup& markup) override;
    void Update() override;

    Child<ScrollView> _target;
    float _currentTime = 0;
    float _velocity = 0;
};
