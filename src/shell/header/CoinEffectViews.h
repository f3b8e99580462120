#pragma once

#include "engine/animation/Animator.h"
#include "engine/di/Inject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/anim/UIAnimationView.h"
#include "ui/views/RefreshUIView.h"

class VibrationController;

struct CoinAnimViewData {
    std::vector<AnimationSpawn> Animations;
    Event<> Dirtied;
};

/// Starts a flight for each order, and sends "FIRST_ARRIVAL" and "LAST_ARRIVAL" as its coins land.
class CoinAnimView final : public RefreshUIView<CoinAnimViewData> {
    void OnCreated() override;
    void Render() override;
    void OnParticleArrived(int which);

    Inject<VibrationController> _vibrationController;
    Child<UIAnimationView> _coinAnim;
};

struct CoinsVisualAnimationViewData {
    int64_t Count = 0;
    bool OverrideSorting = false;
    Event<> Dirtied;
};

/// The "+N" that floats up to the coin counter.
class CoinsVisualAnimationView final : public RefreshUIView<CoinsVisualAnimationViewData> {
    void Render() override;

    Child<Label> _text;
    Child<Animator> _animator;
    OptionalChild<Canvas> _canvas;
};
