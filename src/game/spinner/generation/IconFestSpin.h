#pragma once

#include "core/collections/StringHash.h"

class JsonMapper;

/// What a row of a festival's scripted spins deals, as flags so that a set of them can be allowed: an offensive
/// spin, or one with one, two or three festival symbols. `None` deals an empty spin.
enum class IconFestSpinType { None = 0, Offense = 2, F1 = 4, F2 = 8, F3 = 16 };

constexpr IconFestSpinType operator|(IconFestSpinType a, IconFestSpinType b) {
    return IconFestSpinType(int(a) | int(b));
}
constexpr bool HasFlag(IconFestSpinType flags, IconFestSpinType flag) {
    return (int(flags) & int(flag)) != 0;
}

/// One row of a festival's scripted spins. The rows of a list are dealt in order, over and over.
struct IconFestSpin {
    /// The list: "Festival" for the festival, "Icon" for its alternative version.
    StringHash Type;
    IconFestSpinType Base = IconFestSpinType::None;
    /// The generator may deal a spin of points in its place while the event needs points.
    bool CanPointsOverride = false;
    int ID = 0;

    static inline const StringHash Festival{"Festival"};
    static inline const StringHash Icon{"Icon"};

    /// Read from the columns "Type", "BaseResult" ("offense", "f1", "f2" or "f3" in any case; anything else deals
    /// an empty spin) and "ExtraResult" (any text allows the override). Never written.
    void Map(JsonMapper& m);
};
