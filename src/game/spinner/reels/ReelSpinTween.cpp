/*
 * Turns a time within a reel's turn into a distance along the strip. SetUpTween stores the plan
 * and fixes the end distance, and must run before GetValue is asked for values. GetValue then
 * finds the section that the time falls in, prepares it when it changes, and adds the eased part
 * of that section to the distance of the sections before it.
 */
#include "game/spinner/reels/ReelSpinTween.h"

#include "core/math/Rounding.h"
#include "engine/base/Log.h"
#include "game/spinner/reels/ReelColumn.h"

#include <cmath>

void ReelSpinTween::RefreshDealerData(const ReelAnimationContainer* animations) {
    // The pointer leads into the dealer's map, which the refresh clears. Null makes the next
    // GetValue look the curve up again.
    _currAnim = nullptr;
    _dealer.Refresh(animations);
}

// With 10 cells of height 100, 2 cycles and a modulo of 3 give (2 * 10 + 3) * 100 = 2300. Without
// a reel the distance is 0.
float ReelSpinTween::CalculateEnd(int cycles, int modulo) const {
    const float cells = static_cast<float>(_reel ? _reel->Count() : 0);
    const float element = static_cast<float>(RoundHalfEven(_reel ? _reel->ElementSize : 0));
    float distance = (static_cast<float>(cycles) * cells + static_cast<float>(modulo)) * element;
    if (element > 0) {
        if (const float rest = std::fmod(distance, element); std::abs(rest) > 0.5f) {
            Log::Warning("Not precise... {}", rest);
            distance -= rest;
        }
    }
    return static_cast<float>(RoundHalfEven(distance, 4));
}

int ReelSpinTween::CyclesBefore(int section) const {
    int cycles = 0;
    for (int i = 0; i < section; ++i)
        cycles += _animationSpin.Datas[i].Cycles;
    return cycles;
}

float ReelSpinTween::ScaledStart(int section) const {
    float time = 0;
    for (int i = 0; i < section; ++i)
        time += _animationSpin.Datas[i].Time;
    return _speedUp * time;
}

void ReelSpinTween::SetUpTween(const ReelAnimationSpin& data, int afterModulo, const ReelColumn& reel, float speedUp) {
    _animationSpin = data;
    _reel = reel;
    _currentIndex = 0;
    _lastTotalTime = 0;
    _lastEnd = 0;
    _afterModulo = afterModulo;
    _speedUp = speedUp;
    Prepare(0);
    EndValue = CalculateEnd(CyclesBefore(static_cast<int>(data.Datas.size())), afterModulo);
}

void ReelSpinTween::Prepare(int section) {
    const int sections = static_cast<int>(_animationSpin.Datas.size());
    // A plan without sections has a total time of 0, so GetValue ends it at time 0, at EndValue.
    if (section >= sections) {
        _currAnim = &_dealer.GetAnim("");
        return;
    }
    const ReelSpinAnimationData& data = _animationSpin.Datas[section];
    _currAnim = &_dealer.GetAnim(data.Animation);
    _currentIndex = section;
    _lastTotalTime = ScaledStart(section);
    _lastEnd = CalculateEnd(CyclesBefore(section), 0);
    // Only the last section takes the extra cells. With 10 cells of height 100, cycles of 2 and 3
    // and a modulo of 4, the second section starts at 2000 and is 3400 long, which meets the
    // EndValue of 5400.
    _sectionLength = CalculateEnd(data.Cycles, section == sections - 1 ? _afterModulo : 0);
}

bool ReelSpinTween::GetValue(float currentTime, float& res) {
    const int sections = static_cast<int>(_animationSpin.Datas.size());
    if (currentTime >= ScaledStart(sections)) {
        res = EndValue;
        return true;
    }
    int section = _currentIndex;
    // The search starts at the current section, so times must not run backwards within a turn. A
    // long frame may pass several sections at once.
    while (section < sections - 1 && ScaledStart(section + 1) <= currentTime)
        ++section;
    if (section != _currentIndex || !_currAnim)
        Prepare(section);
    const float length = _speedUp * _animationSpin.Datas[section].Time;
    // A section without length counts as finished, which also avoids a division by zero.
    const float local = length > 0 ? (currentTime - _lastTotalTime) / length : 1;
    res = _lastEnd + _currAnim->Evaluate(local) * _sectionLength;
    if (ShowDebug)
        Log::Info("Reel section {} at {:.3f}: {:.2f}", section, currentTime, res);
    return false;
}
