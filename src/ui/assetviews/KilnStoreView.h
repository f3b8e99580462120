#pragma once

#include "assets/game/KilnObjectLoader.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ImageLinker.h"

class KilnObjectLoaderBackup;

struct KilnStoreViewData {
    ObjectStorageAddress Address;

    bool operator==(const KilnStoreViewData&) const = default;
};

/// Fills its `links` from an object storage; themed art gets a stand-in while it is being downloaded.
///
///     <Object view="KilnStoreView" links="Title Art:Backdrop" default-address="2 7" auto-load="true">
class KilnStoreView : public UIView<KilnStoreViewData>,
                      public ISpriteListener<KilnObjects, ObjectStorageAddress>,
                      public ISpriteListener<KilnObjects, ObjectStorageAddressBackup> {
public:
    ObjectStorageAddress DefaultAddress;
    /// Shows `DefaultAddress` from the start, and never a stand-in.
    bool AutoLoadOnAwake = false;
    std::vector<ImageLinker> Links;

    void SetState(const ViewData& state) override;
    void Render() override;
    void Clear();
    /// For art that the caller has at hand.
    void SetWithStorage(const BundleAsset& storage);

    void OnRetrieved(const KilnObjects& objects, const ObjectStorageAddress& key, CacheResult result) override;
    void OnRetrieved(const KilnObjects& objects, const ObjectStorageAddressBackup& key, CacheResult result) override;

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Awake() override;

private:
    ObjectStorageAddress WantedAddress() const;

    Inject<KilnObjectLoader> _loader;
    Inject<KilnObjectLoaderBackup> _backupLoader;
    std::vector<std::string> _linkNames;
};
