#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

/// A player's picture: by whom (the user id decides where it comes from), which one, and how large.
struct FbImageAddress {
    NESTED_ENUM(PictureSize, Small = 0, Large = 1);

    std::string UserId;
    /// The network id, or the name of an uploaded picture on the content host.
    std::string FbID;
    PictureSize Size = PictureSize::Small;

    static FbImageAddress Small(std::string userId, std::string fbId) {
        return {std::move(userId), std::move(fbId), PictureSize::Small};
    }
    static FbImageAddress Large(std::string userId, std::string fbId) {
        return {std::move(userId), std::move(fbId), PictureSize::Large};
    }

    bool operator==(const FbImageAddress&) const = default;
    int GetHashCode() const;
    /// The size's name, a blank and the picture id.
    std::string ToString() const;
};

/// The cache's view of an address: one picture for each picture id and size, whoever's it is.
struct FbImageAddressEqualityComparer {
    static bool Equals(const FbImageAddress& a, const FbImageAddress& b) {
        return a.FbID == b.FbID && a.Size == b.Size;
    }
    static int GetHashCode(const FbImageAddress& address);
};

/// The key of the picture cache, which compares as `FbImageAddressEqualityComparer` does.
struct FbImageCacheKey {
    FbImageAddress Address;

    bool operator==(const FbImageCacheKey& other) const {
        return FbImageAddressEqualityComparer::Equals(Address, other.Address);
    }
    int GetHashCode() const { return FbImageAddressEqualityComparer::GetHashCode(Address); }
    std::string ToString() const { return Address.ToString(); }
};

template <>
struct std::hash<FbImageCacheKey> {
    size_t operator()(const FbImageCacheKey& key) const { return static_cast<uint32_t>(key.GetHashCode()); }
};

struct FacebookImageAsset {
    FbImageAddress Address;
    SpritePtr Image;
};
