/*
 * Plays a spin by sampling a tween each frame and moving the reel by the difference from the last
 * sample. SetAndPlay turns the dealt symbol into a number of cells to travel, and Update runs the
 * start delay and then the motion. Done fires when the tween ends; Stop alone does not raise it.
 */
#include "game/spinner/reels/ReelColumnAnimation.h"

#include "data/Library.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "game/spinner/SpinStartDelay.h"
#include "game/spinner/reels/ReelColumn.h"

#include <cmath>

REGISTER_COMPONENT(ReelColumnAnimation);

void ReelColumnAnimation::Configure(const Markup& markup) {
    markup.Read("speed-when-to-change", _speedWhenToChange);
}

void ReelColumnAnimation::OnEnable() {
    _tweens.RefreshDealerData(_library->Get<ReelAnimationContainer>().get());
}

void ReelColumnAnimation::SetAndPlay(SpinResultType result, const ReelAnimationSpin& animationData, float speedUp) {
    if (_isPlaying)
        return;
    const int landing = _reel->PositionInList(result);
    const int current = std::abs(_reel->CurrentElement);
    int offset = 0;
    if (landing != current) {
        // Downward travel brings lower indexes to the pay line. From 2 to 5 in eight cells gives
        // -3, plus 8 makes 5 steps: 1, 0, 7, 6, 5.
        offset = current - landing;
        if (offset < 0)
            offset += _reel->Count();
    }
    _delay = animationData.DelaySpin;
    _lastPos = 0;
    _tweens.SetUpTween(animationData, offset, *_reel, speedUp);
    Play();
}

void ReelColumnAnimation::Play() {
    _currentTime = 0;
    _delayDone = false;
    _isPlaying = true;
}

void ReelColumnAnimation::Stop() {
    _isPlaying = false;
    _delayDone = false;
    _reel->ChangeToBlur(false);
}

void ReelColumnAnimation::Update() {
    if (!_isPlaying)
        return;
    const float delta = Time::Delta();
    if (!PassStartDelay(_currentTime, _delayDone, _delay, delta))
        return;
    float position = 0;
    bool finished = _tweens.GetValue(_currentTime, position);
    // Snapping to the end makes the frame steps add up to EndValue, so no remainder is left in the
    // cells' heights.
    if (std::abs(position - _tweens.EndValue) < 0.01f) {
        position = _tweens.EndValue;
        finished = true;
    }
    SPEEDVALUE = position - _lastPos;
    _lastPos = position;
    // The cells travel downward.
    _reel->Moving(-SPEEDVALUE);
    _reel->ChangeToBlur(std::abs(SPEEDVALUE) > _speedWhenToChange);
    _currentTime += delta;
    if (!finished)
        return;
    // Playing ends and CurrentElement is settled before Done, so a listener can start the next
    // spin at once.
    Stop();
    _reel->CheckCurrent();
    Done.Invoke();
}
