/*
 * Resolves keys to bundle addresses and turns requests into loads. The operations look the key up
 * through `GetAddressInternal`, and a key without an address is refused. `RequestLoadAsync` puts
 * the listener on the entry, then hands a source naming this cache to the loader or the queue. The
 * answer arrives in `LoadingCache::OnProcessed`, and `OnUnloading` later pays back what those
 * answers kept open.
 */
#include "assets/core/BundleCache.h"

#include "assets/core/AssetBundleLoader.h"
#include "assets/core/LoadingQueueProcessor.h"

const ResourceBundleAddress* BundleCache::GetAddressInternal(const AssetKey& key) {
    if (const auto known = _bundleAddressCache.find(key); known != _bundleAddressCache.end())
        return &known->second;
    // A miss is not stored, so the next call asks `FindAddress` again. A key of a foreign type is
    // stopped before it gets there.
    const auto address = IsOwnKey(key) ? FindAddress(key) : std::nullopt;
    return address ? &(_bundleAddressCache[key] = *address) : nullptr;
}

std::optional<BundleRequestSource> BundleCache::GetRequestSource(const AssetKey& key) {
    const ResourceBundleAddress* address = GetAddressInternal(key);
    return address ? std::optional(BundleRequestSource{*address, this, key}) : std::nullopt;
}

bool BundleCache::IsLocalObject(const AssetKey& key) {
    const ResourceBundleAddress* address = GetAddressInternal(key);
    return address && address->IsLocal;
}

bool BundleCache::IsFetchedObject(const AssetKey& key) {
    const ResourceBundleAddress* address = GetAddressInternal(key);
    return address && _assetBundleLoader->IsCached(*address);
}

bool BundleCache::IsLocalOrFetchedObject(const AssetKey& key) {
    return IsLocalObject(key) || IsFetchedObject(key);
}

bool BundleCache::RemoveFromCacheObject(const AssetKey& key) {
    const ResourceBundleAddress* address = GetAddressInternal(key);
    return address && !address->IsLocal && _assetBundleLoader->Downloads().ClearAllCachedVersions(address->Uri);
}

bool BundleCache::RequestObject(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener) {
    if (!CanBeLoadedObject(key))
        return false;
    // An existing entry starts no new load, even if it failed: the listener then hears of the
    // failure inside this call and the result is false. Retrying is left to `LoadObject`.
    if (const Group entry = GetListener(key))
        return Deliver(*entry, listener);
    RequestLoadAsync(key, priority, listener);
    return true;
}

std::any BundleCache::GetOrRequestObject(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener) {
    if (const Group entry = GetListener(key); entry && entry->IsLoadedAndSuccess())
        return entry->GetValue(listener);
    // The value was not at hand, so the listener gets the outcome and the caller gets an empty
    // result.
    RequestObject(key, priority, listener);
    return {};
}

bool BundleCache::LoadObject(const AssetKey& key, QueuePriority priority) {
    if (!CanBeLoadedObject(key))
        return false;
    // True does not mean that a load was started: an entry that is loading or loaded is left
    // alone.
    if (CanRequest(key))
        RequestLoadAsync(key, priority);
    return true;
}

bool BundleCache::TryFetchObject(const AssetKey& key) {
    if (IsLocalObject(key) || (CanRequest(key) && IsFetchedObject(key)))
        return false;
    return LoadObject(key, QueuePriority::Medium);
}

void BundleCache::RequestLoadAsync(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener) {
    // The listener joins first, so that an answer given during `Load` would already find it.
    GetOrCreate(key)->Add(listener);
    // Throws for a key without an address, so callers check `CanBeLoadedObject` beforehand.
    BundleRequestSource source = GetRequestSource(key).value();
    if (_assetBundleLoader->IsLoadedPermanent(source.Address))
        _assetBundleLoader->Load(source);
    else
        _loadingQueueProcessor->Add(std::move(source), priority);
}

void BundleCache::OnUnloading(ListenerEntryGroup& group) {
    const ResourceBundleAddress* address = GetAddressInternal(group.Key);
    if (!address || !address->DoNotUnloadBundle)
        return;
    OnUnloaded(group.Key);
    // One unload for each answer counted in `OnProcessed`: a load and a later background download
    // make 2, and so two calls.
    for (int answer = 0; answer < group.Answers; ++answer)
        _assetBundleLoader->Unload(*address);
}
