/*
 * Serves values made from downloads by turning keys into web requests and placing them in the
 * shared loading queue. An entry marks a key as requested: lookups that find one join or read it
 * instead of queueing another download.
 */
#include "assets/core/WebResourceCacheBase.h"

#include "assets/core/LoadingQueueProcessor.h"
#include "assets/core/WebResourceLoader.h"

std::optional<WebRequestSource> WebResourceCache::GetRequestSource(const AssetKey& key) {
    // The ownership check comes first because finding the address converts the key back to this
    // cache's key type.
    const auto address = IsOwnKey(key) ? FindAddress(key) : std::nullopt;
    return address ? std::optional(WebRequestSource{*address, this, key}) : std::nullopt;
}

bool WebResourceCache::RequestObject(const AssetKey& key, const ListenerEntry& listener) {
    if (!GetListener(key) && !RequestLoadAsync(key, QueuePriority::Medium))
        return false;
    const Group entry = GetOrCreate(key);
    // A listener may be accepted while the download still runs; the second test keeps that from
    // counting as delivered.
    return Deliver(*entry, listener) && !entry->IsLoading();
}

std::any WebResourceCache::GetOrRequestObject(const AssetKey& key, QueuePriority priority,
                                              const ListenerEntry& listener) {
    return GetListener(key) || RequestLoadAsync(key, priority) ? GetOrJoin(*GetOrCreate(key), listener) : std::any();
}

bool WebResourceCache::RequestLoadAsync(const AssetKey& key, QueuePriority priority) {
    const auto source = GetRequestSource(key);
    if (source) {
        // Made before queueing, so a repeated request for the key finds it.
        GetOrCreate(key);
        _loadingQueueProcessor->Add(*source, priority);
    }
    return source.has_value();
}

bool WebResourceCache::UnloadObject(const AssetKey& key) {
    const Group entry = GetListener(key);
    if (entry)
        UnloadNow(entry);
    return entry != nullptr;
}

bool WebResourceCache::IsFetchedObject(const AssetKey& key) {
    const auto address = FindAddress(key);
    return address && _webResourceLoader->IsCached(address->Cache);
}
