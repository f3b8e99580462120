#pragma once

#include "assets/game/KilnObjectLoader.h"

/// Delivers an address's fallback while its primary is missing, and the primary once that has come. Never the other way
/// round, and never a failure.
class KilnObjectLoaderBackup : public BaseCache<KilnObjects, ObjectStorageAddressBackup>,
                               public ISpriteListener<KilnObjects, ObjectStorageAddress> {
public:
    void Load(const ObjectStorageAddressBackup& id, Listener* listener);
    bool RequestAsync(const ObjectStorageAddressBackup& id, QueuePriority, Listener* listener) override;
    bool IsLocalOrFetched(const ObjectStorageAddressBackup& id) override;
    bool CanBeLoaded(const ObjectStorageAddressBackup& id) override;

    void OnRetrieved(const KilnObjects& objects, const ObjectStorageAddress& key, CacheResult result) override;

private:
    /// What is fetched first. After `Primary`, the fallback follows only a failure.
    enum class LoadingType { SecondaryPrimary, Primary };

    void OnPrimary(ListenerEntryGroup& group, const KilnObjects& objects, CacheResult result);
    void OnSecondary(ListenerEntryGroup& group, const KilnObjects& objects, CacheResult result);

    Inject<KilnObjectLoader> _loader;
    std::unordered_map<ObjectStorageAddressBackup, LoadingType> _loadingTypes;
};
