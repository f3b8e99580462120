#pragma once

#include "commerce/shop/ProductType.h"

#include <cstdint>
#include <functional>

class JsonMapper;

/// The key of anything that can be bought.
struct CommerceTarget {
    ProductType Type = ProductType::None;
    int Target = 0;
    int64_t SubTarget = 0;

    bool operator==(const CommerceTarget&) const = default;
    void Map(JsonMapper& m);
};

template <>
struct std::hash<CommerceTarget> {
    size_t operator()(const CommerceTarget& key) const {
        size_t hash = static_cast<size_t>(key.Type);
        for (const int64_t part : {int64_t{key.Target}, key.SubTarget})
            hash = hash * 397 ^ static_cast<size_t>(part);
        return hash;
    }
};
