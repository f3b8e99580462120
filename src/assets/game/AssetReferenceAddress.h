/*
 * A two-part key for a sprite, usable in unordered containers through the `std::hash`
 * specialisation.
 */
#pragma once

#include "core/math/Hashing.h"

#include <functional>
#include <string>

/// A sprite of a catalogued atlas: `{"match_cards", "card_3"}` is resources/art/match_cards/card_3.
struct AssetReferenceAddress {
    std::string Object;
    std::string SubObject;

    bool operator==(const AssetReferenceAddress&) const = default;
    // Uses the same two fields as `operator==`, so equal addresses have equal hashes.
    int GetHashCode() const { return Hashing::OfFields(Hashing::OfString(Object), Hashing::OfString(SubObject)); }
    std::string ToString() const { return "Object: " + Object + " SubObject: " + SubObject; }
};

template <>
struct std::hash<AssetReferenceAddress> : Hashing::ByHashCode {};
