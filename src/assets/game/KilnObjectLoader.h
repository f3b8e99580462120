#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/ObjectStorageAddress.h"

struct ObjectStorageManifest;

/// The sprites and materials of one object storage.
struct KilnObjects {
    ObjectStorageAddress Address;
    std::shared_ptr<const BundleAsset> Storage;

    /// Null if there is none.
    const BundleAsset* GetAsset(AssetKind type, std::string_view name) const {
        return Storage ? Storage->FindMember(type, name) : nullptr;
    }
};

/// The art of events, tournaments and offers: one object storage to a bundle of the "uos" manifest.
class KilnObjectLoader : public TralvoBaseLoader<KilnObjects, ObjectStorageAddress> {
public:
    static inline Ref<KilnObjectLoader> Default;

    KilnObjectLoader();

    /// The address that the row has under another profile.
    std::optional<ResourceBundleAddress> GetAddressSpecial(const AssetLoadingProfile& profile,
                                                           const ObjectStorageManifest& row) const;

private:
    std::optional<ResourceBundleAddress> GetAddress(const ObjectStorageAddress& key) override;
    std::optional<KilnObjects> FillFromResponse(const IAsyncResourceResponse& response,
                                                const ObjectStorageAddress& key) override;
};
