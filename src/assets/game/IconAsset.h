#pragma once

#include "core/math/Hashing.h"
#include "engine/base/Enum.h"

#include <functional>

struct PlayerCurrency;

NAMED_ENUM(IconType, None = 0, Currency, SpecialOfferCurrency, ShopIcon);

/// Names a row of the icon manifest.
struct IconAsset {
    IconType Type = IconType::None;
    int SubType = 0;
    int Target = 0;
    int SubTarget = 0;

    static IconAsset SpecialOfferMain(const PlayerCurrency& currency);
    static IconAsset SpecialOfferIcon(const PlayerCurrency& currency);

    auto operator<=>(const IconAsset&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Type, SubType, Target, SubTarget); }
    std::string ToString() const;
};

template <>
struct std::hash<IconAsset> : Hashing::ByHashCode {};
