#pragma once

#include "engine/animation/AnimationCurve.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class JsonMapper;

/// One easing of the reels and wheels, from 0 to 1 over 0 to 1, as keys such as "0:0, 1:1 OutQuad".
struct ReelAnimationData {
    std::string Name;
    std::string Curve;

    void Map(JsonMapper& m);
};

/// The shared store of those easings. Names are unique.
struct ReelAnimationContainer {
    std::vector<ReelAnimationData> ReelData;

    void Map(JsonMapper& m);
};

/// Finds an easing by its name. A name that the store lacks is logged, and eases linearly.
class ReelCurveDealer {
public:
    void SetUpDict(const ReelAnimationContainer* animations);
    void Refresh(const ReelAnimationContainer* animations) { SetUpDict(animations); }
    const AnimationCurve& GetAnim(std::string_view name) const;

private:
    std::map<std::string, AnimationCurve, std::less<>> _animDict;
};
