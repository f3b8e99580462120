#pragma once

#include "core/math/Hashing.h"
#include "engine/base/Enum.h"

#include <functional>

enum class CurrencyType : int;

NAMED_ENUM(IconType, None = 0, Currency, SpecialOfferCurrency, ShopIcon);

/// Names a row of the icon manifest.
struct IconAsset {
    IconType Type = IconType::None;
    int SubType = 0;
    int Target = 0;
    int SubTarget = 0;

    /// A currency's pictures in the offers' style: the large one and the small one.
    static IconAsset SpecialOfferMain(CurrencyType currency);
    static IconAsset SpecialOfferIcon(CurrencyType currency);

    auto operator<=>(const IconAsset&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Type, SubType, Target, SubTarget); }
    std::string ToString() const;
};

template <>
struct std::hash<IconAsset> : Hashing::ByHashCode {};
