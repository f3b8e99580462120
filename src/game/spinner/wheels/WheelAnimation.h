#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Child.h"
#include "game/spinner/reels/ReelCurveDealer.h"

class Graphic;
class Library;

/// The turn of a prize wheel, in three phases that each cover the same share of its time and of its angle: a fast
/// start, a short middle and a long slowdown, each eased by a curve of the shared store.
class ReelValueTween {
public:
    float Split1 = 0.1f;
    float Split2 = 0.02f;
    float Split3 = 0.88f;
    /// In seconds; -1 until set.
    float Duration = -1;
    bool ShowDebug = false;

    float StartValue() const { return _startValue; }
    /// Rounded to 4 decimals.
    void SetStartValue(float value);
    float EndValue() const { return _endValue; }
    /// Rounded to 4 decimals; works out the phases from the start value.
    void SetEndValue(float value);
    void SplitValues();
    /// The angle at a share of the turn's time.
    float GetValue(float normalizedTime);
    /// Rebuilds the store of curves.
    void RefreshDealerData(const ReelAnimationContainer* animations);

private:
    std::string _start = "start";
    std::string _middle = "middle";
    std::string _end = "end";
    float _startValue = -1;
    float _endValue = -1;
    float _startValue2 = 0;
    float _startValue3 = 0;
    float _endValue1 = 0;
    float _endValue2 = 0;
    float _endValue3 = 0;
    std::string _currAnimName;
    const AnimationCurve* _currAnim = nullptr;
    ReelCurveDealer _dealer;
};

/// Turns its `Disc` part onto an angle. While it turns, its effects show, and the blur of its look follows the
/// speed. `reverse="true"` turns it clockwise, to the same angle.
class WheelAnimation : public Component {
public:
    /// Ignored while it turns. `position` is in degrees; the turn lasts `duration` after `delay`, and goes `cycles`
    /// whole turns beyond the angle.
    void SetAndPlay(int position, float duration, float delay, int cycles, bool golden);
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// The wheel's angle about the view axis, in [0, 360).
    float CurrentAngle() const;

    /// The wheel has arrived. Once somebody listens, the effects also go when it fires.
    Event<> Done;

protected:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowBlur(float strength);
    void Finish();

    Child<SceneObject> _wheel{"Disc"};
    OptionalChild<SceneObject> _fx{"Fx"};
    OptionalChild<Graphic> _blur{"Blur"};
    OptionalChild<Graphic> _blurGold{"BlurGold"};
    Inject<Library> _library;
    ReelValueTween _tweens;
    bool _reverse = false;
    bool _isPlaying = false;
    float _currentTime = 0;
    float _delay = 0;
    bool _delayDone = false;
    float _difference = 0;
    float _lastValue = 0;
    bool _goldenSpin = false;
};
