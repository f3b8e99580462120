/*
 * Turns linear time into eased progress. Each shape is written once as the curve that starts
 * slowly. Out turns it round so that it ends slowly, and InOut joins a half of each. ApplyEase
 * settles both ends before any shape runs, so rounding inside a shape cannot spoil the exact 0 and
 * 1.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {
namespace easing {

using Shape = float (*)(float);
constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    // Taking 1 off and dividing by 1023, which is 2^10 - 1, makes the curve run from exactly 0 to
    // 1.
    return (std::exp2(10 * t) - 1) / 1023;
}
float Back(float t) {
    // Dips below 0 until t is about 0.63, where the bracket changes sign, and still ends at 1.
    return t * t * (2.70158f * t - 1.70158f);
}
float Elastic(float t) {
    return Expo(t) * std::cos((1 - t) * Pi * 20 / 3);
}

float Bounce(float t) {
    // x runs backwards, from 2.75 at the start to 0 at the end. The arcs meet at height 0 where x
    // is 1, 2 and 2.5, and their peaks grow from 1/64 over 1/16 and 1/4 to 1.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float half) { return half * half - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    // With Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace easing
} // namespace

float ApplyEase(Ease ease, float time) {
    using namespace easing;
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return time;
    // The end has returned 1 above already.
    case Ease::Step: return 0;
    case Ease::Smooth: return time * time * (3 - 2 * time);
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InExpo: return Expo(time);
    case Ease::OutExpo: return Out(Expo, time);
    case Ease::InOutExpo: return InOut(Expo, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Out(Back, time);
    case Ease::InOutBack: return InOut(Back, time);
    case Ease::InElastic: return Elastic(time);
    case Ease::OutElastic: return Out(Elastic, time);
    case Ease::InBounce: return Bounce(time);
    case Ease::OutBounce: return Out(Bounce, time);
    }
    return time;
}
