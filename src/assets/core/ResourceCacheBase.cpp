/*
 * Serves values from the resources, either inside the call or through an asynchronous load that
 * reports back to this cache. Both ways look for an existing entry first and load only when there
 * is none, so an entry that is loading or has failed is not loaded again.
 */
#include "assets/core/ResourceCacheBase.h"

std::any ResourceCache::GetOrLoadSyncObject(const AssetKey& key, const ListenerEntry& holder) {
    if (!GetListener(key)) {
        const auto address = FindAddress(key);
        if (!address)
            return {};
        // Feeds the response through the same handler that asynchronous loads report to, so the
        // entry is filled before it is read below.
        OnProcessed(_kilnResourceLoader->Load(*address), key);
    }
    return GetOrCreate(key)->GetValue(holder);
}

std::any ResourceCache::GetLoadedObject(const AssetKey& key) {
    const Group entry = GetListener(key);
    return entry ? entry->GetValue() : std::any();
}

void ResourceCache::RequestObject(const AssetKey& key, const ListenerEntry& listener) {
    const std::any value = GetOrLoadSyncObject(key, listener);
    // An empty value, as for a key without an address, reaches the listener as a failure.
    listener.Tell(value, key, {value.has_value()});
}

std::any ResourceCache::GetOrRequestObject(const AssetKey& key, const ListenerEntry& listener) {
    return GetListener(key) || LoadObject(key) ? GetOrJoin(*GetOrCreate(key), listener) : std::any();
}

bool ResourceCache::LoadObject(const AssetKey& key) {
    if (IsLoadedObject(key))
        return true;
    const auto address = FindAddress(key);
    if (address) {
        _kilnResourceLoader->LoadAsync({*address, this, key});
        GetOrCreate(key);
    }
    return address.has_value();
}

bool ResourceCache::UnloadObject(const AssetKey& key) {
    const Group entry = GetListener(key);
    if (!entry || entry->HasListeners())
        return false;
    UnloadNow(entry);
    return true;
}
