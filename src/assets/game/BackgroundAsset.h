/*
 * Keys for village backgrounds: `BackgroundID` names the half, and `BackgroundAsset` adds the
 * quality. Equality, hash and text of the second build on those of the first.
 */
#pragma once

#include "assets/game/AssetQuality.h"
#include "core/math/Hashing.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"

#include <functional>

NAMED_ENUM(BackgroundPosition, None = 0, Top, Bottom);

/// One half of a village's background.
struct BackgroundID {
    int Level = 0;
    BackgroundPosition Position = BackgroundPosition::None;

    bool operator==(const BackgroundID&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Level, Position); }
    // The leading `::` is needed, because the member `ToString` hides the free function inside the
    // struct.
    std::string ToString() const { return Format("LEVEL: {} POS: {}", Level, ::ToString(Position)); }
};

struct BackgroundAsset {
    BackgroundID ID;
    AssetQuality Quality = AssetQuality::None;

    bool operator==(const BackgroundAsset&) const = default;
    // A new field must enter the hash as well, or keys that differ only there will collide.
    int GetHashCode() const { return Hashing::OfFields(ID.GetHashCode(), Quality); }
    std::string ToString() const { return Format("BG ID {} QUALITY: {}", ID.ToString(), ::ToString(Quality)); }
};

template <>
struct std::hash<BackgroundID> : Hashing::ByHashCode {};
template <>
struct std::hash<BackgroundAsset> : Hashing::ByHashCode {};
