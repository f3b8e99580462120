/*
 * Turns a wheel to a given position over a set time, with a blur that follows its speed.
 * SetAndPlay fixes the start and end angles, and Update then asks ReelValueTween for the angle of
 * each frame until Finish reports through Done. The tween divides the way into three phases, each
 * with its own curve, so both ends must be set before a value is read.
 */
#include "game/spinner/wheels/WheelAnimation.h"

#include "core/math/Rounding.h"
#include "data/Library.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/ui/Graphic.h"
#include "game/spinner/SpinStartDelay.h"

#include <cmath>

REGISTER_COMPONENT(WheelAnimation);

namespace {

float Rounded(float value) {
    return static_cast<float>(RoundHalfEven(value, 4));
}

/// Degrees a second at which the blur of the look is fully shown.
constexpr float FullBlurSpeed = 240;

} // namespace

void ReelValueTween::SetStartValue(float value) {
    _startValue = Rounded(value);
}

void ReelValueTween::SetEndValue(float value) {
    // The start value must already be set, since the split below works on the distance between the
    // two.
    _endValue = Rounded(value);
    SplitValues();
}

// The cached curve points at one the dealer handed out, so it is dropped before the dealer's data
// changes.
void ReelValueTween::RefreshDealerData(const ReelAnimationContainer* animations) {
    _currAnim = nullptr;
    _currAnimName.clear();
    _dealer.Refresh(animations);
}

// With splits of 0.25, 0.5 and 0.25, a way from 100 to 500 gives spans of 100, 200 and 100, with
// the later phases starting at 200 and 400.
void ReelValueTween::SplitValues() {
    const float distance = _endValue - _startValue;
    _endValue1 = distance * Split1;
    _endValue2 = distance * Split2;
    _endValue3 = distance * Split3;
    _startValue2 = _startValue + _endValue1;
    _startValue3 = _startValue2 + _endValue2;
}

float ReelValueTween::GetValue(float normalizedTime) {
    const float t = normalizedTime;
    const std::string* name = &_end;
    // Assumes the last phase unless a test below picks an earlier one. Time is rescaled to run
    // from 0 to 1 within the phase: with the splits 0.25, 0.5 and 0.25, a time of 0.5 is halfway
    // through the middle.
    float local = (t - Split1 - Split2) / Split3, start = _startValue3, span = _endValue3;
    if (t <= Split1) {
        name = &_start;
        local = t / Split1;
        start = _startValue;
        span = _endValue1;
    } else if (t <= Split1 + Split2) {
        name = &_middle;
        local = (t - Split1) / Split2;
        start = _startValue2;
        span = _endValue2;
    }
    // The curve is fetched only when the phase changes and then held, so one phase runs on one
    // curve.
    if (!_currAnim || _currAnimName != *name) {
        _currAnimName = *name;
        _currAnim = &_dealer.GetAnim(*name);
    }
    const float value = start + span * _currAnim->Evaluate(local);
    if (ShowDebug)
        Log::Info("Wheel {} at {:.4f}: {:.4f}", *name, t, value);
    return value;
}

void WheelAnimation::Configure(const Markup& markup) {
    markup.Read("reverse", _reverse);
}

void WheelAnimation::OnEnable() {
    _tweens.RefreshDealerData(_library->Get<ReelAnimationContainer>().get());
}

float WheelAnimation::CurrentAngle() const {
    const float angle = std::fmod(_wheel->Rotation().Z, 360.f);
    // fmod keeps the sign of its input, so -30 is brought round to 330.
    return angle < 0 ? angle + 360 : angle;
}

void WheelAnimation::SetAndPlay(int position, float duration, float delay, int cycles, bool golden) {
    // A call during a spin is ignored and leaves the running one untouched.
    if (_isPlaying)
        return;
    _tweens.Duration = duration;
    _delay = delay;
    // A reversed wheel shows the negated value, so it starts from its angle negated, and keeps its place.
    const float angle = CurrentAngle();
    _tweens.SetStartValue(_reverse && angle > 0 ? 360 - angle : angle);
    _tweens.SetEndValue(static_cast<float>(position + cycles * 360));
    // Mirrors the end within its turn so that the negated value rests at the requested position.
    // Position 90 with 3 cycles gives 1170, which becomes 990, and -990 is the same angle as 90.
    if (_reverse) {
        const float turns = std::floor(_tweens.EndValue() / 360);
        _difference = _tweens.EndValue() - 360 * turns;
        _tweens.SetEndValue(360 * turns - _difference);
    }
    _goldenSpin = golden;
    Play();
}

void WheelAnimation::Play() {
    _isPlaying = true;
    _currentTime = 0;
    _delayDone = false;
    // Starting from the start value keeps the first frame from measuring a jump and flashing the
    // blur.
    _lastValue = _tweens.StartValue();
    if (_fx)
        _fx->SetActive(true);
    ShowBlur(0);
}

// Leaves the wheel at its present angle and does not invoke Done. The flag is cleared before
// ShowBlur, which hides the blur by it.
void WheelAnimation::Stop() {
    _isPlaying = false;
    _delayDone = false;
    ShowBlur(0);
}

void WheelAnimation::Update() {
    if (!_isPlaying)
        return;
    const float delta = Time::Delta();
    if (!PassStartDelay(_currentTime, _delayDone, _delay, delta))
        return;
    // A duration of zero or less would break the division below, so one second is used instead.
    const float duration = _tweens.Duration > 0 ? _tweens.Duration : 1;
    float value = _tweens.GetValue(std::min(_currentTime / duration, 1.f));
    // Within one degree of the end the value snaps to it, so the wheel rests exactly on its
    // target.
    const bool arrived = std::abs(value - _tweens.EndValue()) < 1;
    if (arrived)
        value = _tweens.EndValue();
    Vec3 rotation = _wheel->Rotation();
    rotation.Z = _reverse ? -value : value;
    _wheel->SetRotation(rotation);
    // A frame without elapsed time has no speed to measure. Otherwise 2 degrees in a sixtieth of a
    // second are 120 a second, half of the full blur.
    if (delta > 0)
        ShowBlur(std::abs(value - _lastValue) / delta / FullBlurSpeed);
    _lastValue = value;

    _currentTime += delta;
    // Both conditions are needed, because a curve may come close to the end, or pass it, before
    // its time is up.
    if (_currentTime >= duration && arrived)
        Finish();
}

void WheelAnimation::Finish() {
    // Comes first because SetAndPlay ignores calls while the wheel plays; handlers of Done thus
    // find it at rest.
    Stop();
    if (Done.IsEmpty())
        return;
    Done.Invoke();
    if (_fx)
        _fx->SetActive(false);
}

// Updates both blurs each time, so that the one not meant for this kind of spin is switched off.
// Either may be absent.
void WheelAnimation::ShowBlur(float strength) {
    const float alpha = std::clamp(strength, 0.f, 1.f);
    if (_blur) {
        _blur->Object().SetActive(_isPlaying && !_goldenSpin);
        _blur->SetAlpha(alpha);
    }
    if (_blurGold) {
        _blurGold->Object().SetActive(_isPlaying && _goldenSpin);
        _blurGold->SetAlpha(alpha);
    }
}
