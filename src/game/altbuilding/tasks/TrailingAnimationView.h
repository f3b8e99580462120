#pragma once

#include "engine/animation/Tween.h"
#include "ui/views/ObjectUIView.h"

class VibrationController;

struct TrailingAnimationViewData : ObjectViewData {
    bool AnimateCoins = false;
    /// On screen.
    Vec2 DestinationPosition;
    /// Only times the payment: every child of the view flies.
    int NumCoins = 0;
    float DelayBetweenCoins = 0;
    float DurationForSingleCoin = 0;

    float Duration() const { return DelayBetweenCoins * (NumCoins - 1) + DurationForSingleCoin; }
};

/// Sends its children flying, one after the other, from its own position to where something is paid for.
class TrailingAnimationView final : public ObjectUIView<TrailingAnimationViewData> {
    void Render() override;
    void OnDisable() override;
    Tween Fly(SceneObject& coin, float delay);

    Inject<VibrationController> _vibration;
    std::vector<Tween> _flights;
};
