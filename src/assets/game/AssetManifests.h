#pragma once

#include "assets/game/BackgroundAsset.h"
#include "assets/game/IconAsset.h"
#include "assets/game/ObjectStorageAddress.h"
#include "core/collections/HashText.h"
#include "core/collections/SharedText.h"
#include "core/collections/StringHash.h"

class JsonMapper;

// The rows of the manifests, which the packer writes.

/// The columns that every manifest has. A row's `Map` calls this one.
struct ManifestAddress {
    /// The bundle's file name.
    StringHash Uri;
    HashText Hash;
    uint32_t Crc = 0;
    /// It ships with the game.
    bool IsLocal = false;

    void Map(JsonMapper& m);
};

struct ObjectStorageManifest {
    int ID = 0;
    ObjectStorageAddress Storage;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

struct IconAssetManifest {
    int ID = 0;
    IconAsset Asset;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

struct BackgroundManifest {
    int ID = 0;
    BackgroundAsset Asset;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

/// A row of the universal manifest.
struct ResourceBundleAddressUrl {
    int ID = 0;
    ManifestAddress Address;
    /// The folder on the content host, which the rows share.
    SharedText Url;

    void Map(JsonMapper& m);
};
