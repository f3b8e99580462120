#pragma once

#include "assets/core/AssetKey.h"
#include "assets/game/IconAsset.h"
#include "assets/game/ObjectStorageAddress.h"

NAMED_ENUM(AssetType, None = 0, DynamicUnit, StaticUnit, Background, VillageIcon, UOS, Icon, SpecialOfferBackground,
           BuildingEventBuilding, BuildingEventBackground);

/// Stands for a key of any kind. Only a cache that has seen the key can turn it back.
struct HashedAssetKey {
    AssetType Type = AssetType::None;
    int HashCode = 0;

    HashedAssetKey() = default;
    HashedAssetKey(AssetType type, int hashCode) : Type(type), HashCode(hashCode) {}
    HashedAssetKey(const ObjectStorageAddress& key) : HashedAssetKey(AssetType::UOS, key.GetHashCode()) {}
    HashedAssetKey(const IconAsset& key) : HashedAssetKey(AssetType::Icon, key.GetHashCode()) {}
    HashedAssetKey(const BuildingEventBuildingVisual& key)
        : HashedAssetKey(AssetType::BuildingEventBuilding, key.GetHashCode()) {}
    HashedAssetKey(const BuildingEventBackground& key)
        : HashedAssetKey(AssetType::BuildingEventBackground, key.GetHashCode()) {}

    bool operator==(const HashedAssetKey&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Type, HashCode); }
};

/// A key of any kind, kept whole.
struct ResourceLoadingEntry {
    AssetType Type;
    AssetKey Key;
};

template <>
struct std::hash<HashedAssetKey> : Hashing::ByHashCode {};
