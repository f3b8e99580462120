/*
 * Parses the named easings into a map once, so that lookups by name during a turn need no parsing.
 * A lookup that misses gets one shared linear curve.
 */
#include "game/spinner/reels/ReelCurveDealer.h"

#include "engine/base/Log.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(ReelAnimationData, Name, Curve)
JSON_FIELDS(ReelAnimationContainer, ReelData)

void ReelCurveDealer::SetUpDict(const ReelAnimationContainer* animations) {
    // This destroys the stored curves, so a reference that GetAnim gave out earlier must not be
    // used afterwards.
    _animDict.clear();
    if (!animations)
        return;
    for (const ReelAnimationData& entry : animations->ReelData) {
        // An unreadable entry is left out and later eases linearly. When a name comes twice,
        // emplace keeps the first curve.
        if (auto curve = AnimationCurve::TryParse(entry.Curve))
            _animDict.emplace(entry.Name, std::move(*curve));
        else
            Log::Error("The easing {} cannot be read: {}", entry.Name, entry.Curve);
    }
}

const AnimationCurve& ReelCurveDealer::GetAnim(std::string_view name) const {
    static const AnimationCurve Linear = AnimationCurve::Linear(0, 0, 1, 1);
    if (const auto found = _animDict.find(name); found != _animDict.end())
        return found->second;
    Log::Info("Did not find animation --- {} ---", name);
    return Linear;
}
