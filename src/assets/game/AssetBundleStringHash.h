#pragma once

#include "core/collections/StringHash.h"
#include "engine/assets/Bundle.h"

/// An open bundle of the universal manifest, and its name. Every look-up gives null when it finds nothing.
struct AssetBundleStringHash {
    StringHash Key;
    BundlePtr Value;

    const BundleAsset* GetAsset(AssetKind type, std::string_view name) const;
    /// The first of its kind.
    const BundleAsset* GetAsset(AssetKind type) const { return Value ? Value->First(type) : nullptr; }
    /// Among the bundle's own sprites or, if it has none, those of its first atlas.
    SpritePtr GetSprite() const;
    SpritePtr GetSprite(std::string_view name) const;
};
