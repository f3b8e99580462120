#pragma once

#include "ui/views/RefreshUIView.h"

class Animator;
class CurrencyTweens;
class Image;
class Label;

struct VipExperienceViewData : ObjectViewData {
    int64_t CurrentExperience = 0;
    int64_t MaxExperience = 0;
    bool AnimateNow = false;
};

/// The header's VIP bar: the experience towards the next level. It plays "Animate" for a few seconds when the shown
/// experience starts to count up.
class VipExperienceView final : public RefreshUIView<VipExperienceViewData> {
    void Start() override;
    void Render() override;
    Async<> Animate();

    Inject<CurrencyTweens> _currencyTweens;
    OptionalChild<Animator> _animator;
    Child<Label> _value{"Value"};
    Child<Image> _progress{"Fill"};
    bool _animating = false;
};
