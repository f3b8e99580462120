/*
 * Holds the types that lead from an offer's theme to its background sprite. An address wraps the
 * theme, a manifest row ties a number to a bundle address, and the loader uses the number in the
 * theme to get from one to the other.
 */
#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/AssetManifests.h"
#include "core/collections/StringHash.h"
#include "engine/render/Sprite.h"

struct SpecialOfferBgAddress {
    /// Like "SpecialOfferBG7".
    StringHash Theme;

    bool operator==(const SpecialOfferBgAddress&) const = default;
    // Built from the theme alone, as equality is, so equal addresses have equal hashes.
    int GetHashCode() const { return Theme.Hashcode(); }
    std::string ToString() const { return Theme.Value(); }
};

template <>
struct std::hash<SpecialOfferBgAddress> : Hashing::ByHashCode {};

struct SpecialOfferBgAsset {
    SpecialOfferBgAddress Address;
    SpritePtr Sprite;
};

struct SpecialOfferAssetManifest {
    // `Map` does not fill this; it reads the number and the address.
    int ID = 0;
    int Number = 0;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

/// The offers' backgrounds, one to a bundle of the "offers" manifest. They stay for the run.
class SpecialOfferBgLoader : public TralvoBaseLoader<SpecialOfferBgAsset, SpecialOfferBgAddress> {
public:
    static constexpr size_t PrefixLength = std::string_view("SpecialOfferBG").size();
    // Set by the constructor, so it refers to the loader that was created last.
    static inline Ref<SpecialOfferBgLoader> Instance;

    SpecialOfferBgLoader() { Instance = this; }

    /// What follows the prefix, which is skipped unread.
    static std::optional<int> GetNumber(const SpecialOfferBgAddress& key);

private:
    // Empty when the theme has no number or the manifest has no row for it.
    std::optional<ResourceBundleAddress> GetAddress(const SpecialOfferBgAddress& key) override;
    std::optional<SpecialOfferBgAsset> FillFromResponse(const IAsyncResourceResponse& response,
                                                        const SpecialOfferBgAddress& key) override;
};
