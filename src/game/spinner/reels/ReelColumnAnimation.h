#pragma once

#include "economy/kinds/SpinResultType.h"
#include "engine/base/Event.h"
#include "engine/scene/Child.h"
#include "game/spinner/reels/ReelSpinTween.h"

class Library;
class ReelColumn;

/// Turns one reel so that it stops on the dealt symbol. Cells blur while the reel moves more than
/// `speed-when-to-change` a frame.
class ReelColumnAnimation : public Component {
public:
    /// The last frame's travel.
    float SPEEDVALUE = 0;
    Event<> Done;

    /// Ignored while it turns.
    void SetAndPlay(SpinResultType result, const ReelAnimationSpin& animationData, float speedUp);
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    ReelColumn& Reel() const { return *_reel; }

protected:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void Update() override;

private:
    Child<ReelColumn> _reel;
    Inject<Library> _library;
    ReelSpinTween _tweens;
    bool _isPlaying = false;
    float _currentTime = 0;
    float _delay = 0;
    bool _delayDone = false;
    float _lastPos = 0;
    float _speedWhenToChange = 50;
};
