#pragma once

#include "assets/core/RequestContracts.h"
#include "engine/assets/BundleFile.h"

struct ResourceBundleAddress {
    /// The full path of a local bundle, or the full address of a remote one.
    std::string Url;
    /// The bundle's name, under which a download is kept.
    std::string Uri;
    bool IsLocal = false;
    uint32_t Crc = 0;
    /// The version.
    std::string Hash;
    /// The resource is a `std::vector<BundleAsset>` of this kind; without one it is the `BundlePtr`.
    std::optional<AssetKind> Type;
    /// The download is only the first half of the progress.
    bool IsAsync = false;
    /// Keeps the bundle open until each load of it has been matched by an `Unload`.
    bool DoNotUnloadBundle = false;
};

using BundleRequestSource = RequestSource<ResourceBundleAddress>;
