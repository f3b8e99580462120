#pragma once

#include "engine/animation/Ease.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

struct Keyframe {
    float Time = 0;
    float Value = 0;
    Ease Arrival = Ease::Linear; ///< the easing from the key before to this one

    bool operator==(const Keyframe&) const = default;
};

/// A value over time. It is flat before its first key and after its last, and 0 without keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    /// Reads keys such as "0:0.6, 0.25:1 OutBack". Throws if the text is malformed.
    static AnimationCurve Parse(std::string_view text);
    static std::optional<AnimationCurve> TryParse(std::string_view text);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    void AddKey(const Keyframe& key);
    float Evaluate(float time) const;
    /// The time of the last key; 0 without keys.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Lets go of the room that adding keys left over.
    void ShrinkToFit() { _keys.shrink_to_fit(); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};
