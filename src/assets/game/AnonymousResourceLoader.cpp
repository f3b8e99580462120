/*
 * Routes requests for assets of mixed kinds to the cache that serves each kind. A process-wide
 * table pairs an `AssetType` with a cache's `TypeId`, and `CacheOf` and `ComposedOf` use it to ask
 * the container for that cache through one of two interfaces. Calls by entry carry the whole key
 * and go to a bundle cache. Calls by hash first pass through `Lookup`, which turns the hash back
 * into a key, and then use the bundle cache or, if there is none, the composed one.
 */
#include "assets/game/AnonymousResourceLoader.h"

#include "assets/core/BundleCache.h"
#include "assets/core/IComposedCache.h"
#include "assets/core/RegisteredCache.h"

#include <algorithm>

REGISTER_SERVICE(AnonymousResourceLoader);

namespace AssetTypeCaches {

namespace {

// The table is built on first use, so a registration that runs during static initialisation finds
// it ready, whichever source file is initialised first.
std::vector<std::pair<AssetType, TypeId>>& Registered() {
    static std::vector<std::pair<AssetType, TypeId>> registered;
    return registered;
}

} // namespace

void Add(AssetType type, TypeId cache) {
    Registered().emplace_back(type, cache);
}

// Scans in order of registration, so if a kind is added twice the first cache wins. The empty
// `TypeId` tests as false in `CacheOf` and `ComposedOf`.
TypeId Of(AssetType type) {
    for (const auto& [kind, cache] : Registered())
        if (kind == type)
            return cache;
    return {};
}

} // namespace AssetTypeCaches

BundleCache* AnonymousResourceLoader::CacheOf(AssetType type) const {
    const TypeId cache = AssetTypeCaches::Of(type);
    return cache ? FindRegisteredCache<BundleCache>(*_container, cache) : nullptr;
}

IComposedCache* AnonymousResourceLoader::ComposedOf(AssetType type) const {
    const TypeId cache = AssetTypeCaches::Of(type);
    return cache ? FindRegisteredCache<IComposedCache>(*_container, cache) : nullptr;
}

// A kind whose cache is not composed gets null here, and the key is dropped.
void AnonymousResourceLoader::CacheHash(AssetType type, const AssetKey& key) {
    if (IComposedCache* composed = ComposedOf(type))
        composed->Remember(key);
}

// Depends on the order of `AssetType`: `UOS` is 5 and passes, `Icon` is 6 and gives null even
// though it has a registered cache. A kind inserted before `UOS` becomes reachable by entry.
BundleCache* AnonymousResourceLoader::GetAssetBundleCache(AssetType type) const {
    return type <= AssetType::UOS ? CacheOf(type) : nullptr;
}

std::optional<BundleRequestSource> AnonymousResourceLoader::TransformEntry(const ResourceLoadingEntry& entry) const {
    BundleCache* cache = GetAssetBundleCache(entry.Type);
    return cache ? cache->GetRequestSource(entry.Key) : std::nullopt;
}

std::vector<BundleRequestSource>
AnonymousResourceLoader::TransformEntries(const std::vector<ResourceLoadingEntry>& entries) const {
    std::vector<BundleRequestSource> sources;
    for (const ResourceLoadingEntry& entry : entries)
        if (auto source = TransformEntry(entry))
            sources.push_back(std::move(*source));
    return sources;
}

bool AnonymousResourceLoader::CanBeLoaded(const ResourceLoadingEntry& entry) const {
    return TransformEntry(entry).has_value();
}

bool AnonymousResourceLoader::IsLocalOrFetched(const ResourceLoadingEntry& entry) const {
    BundleCache* cache = GetAssetBundleCache(entry.Type);
    return cache && cache->IsLocalOrFetchedObject(entry.Key);
}

bool AnonymousResourceLoader::LoadingDone(const ResourceLoadingEntry& entry) const {
    BundleCache* cache = GetAssetBundleCache(entry.Type);
    // An entry without an address counts as done, since no load could finish it. A kind without a
    // bundle cache gives false.
    return cache && (!CanBeLoaded(entry) || cache->IsLoadedObject(entry.Key));
}

// Entries that cannot be loaded are passed over, so a lone `Icon` entry gives true here but false
// in the overload above. An empty list is done.
bool AnonymousResourceLoader::LoadingDone(const std::vector<ResourceLoadingEntry>& entries) const {
    return std::ranges::none_of(entries,
                                [this](const auto& entry) { return CanBeLoaded(entry) && !LoadingDone(entry); });
}

bool AnonymousResourceLoader::BorrowReference(const ResourceLoadingEntry& entry) {
    BundleCache* cache = GetAssetBundleCache(entry.Type);
    return cache && cache->BorrowReferenceObject(entry.Key);
}

bool AnonymousResourceLoader::ReturnReference(const ResourceLoadingEntry& entry) {
    BundleCache* cache = GetAssetBundleCache(entry.Type);
    return cache && cache->ReturnReferenceObject(entry.Key);
}

// The bundle cache has precedence: the composed cache is asked only when the kind has no bundle
// cache, not when the bundle cache fails to find the hash.
std::optional<AssetKey> AnonymousResourceLoader::Lookup(HashedAssetKey key) const {
    if (const BundleCache* cache = CacheOf(key.Type))
        return cache->LookupKeyObject(key.HashCode);
    const IComposedCache* composed = ComposedOf(key.Type);
    return composed ? composed->FindKey(key.HashCode) : std::nullopt;
}

bool AnonymousResourceLoader::Load(HashedAssetKey key) {
    const auto known = Lookup(key);
    if (!known)
        return false;
    if (BundleCache* cache = CacheOf(key.Type))
        return cache->RequestObject(*known, QueuePriority::High, ListenerEntry(*this));
    // `Lookup` found the key and there is no bundle cache, so the key came from the composed cache
    // and the pointer is not null. The other methods by hash rely on the same reasoning.
    return ComposedOf(key.Type)->Request(*known, QueuePriority::High, ListenerEntry(*this));
}

bool AnonymousResourceLoader::CanBeLoaded(HashedAssetKey key) const {
    const auto known = Lookup(key);
    if (!known)
        return false;
    if (BundleCache* cache = CacheOf(key.Type))
        return cache->CanBeLoadedObject(*known);
    return ComposedOf(key.Type)->CanLoad(*known);
}

// An unknown hash is not done, while a known key that cannot be loaded is.
bool AnonymousResourceLoader::LoadingDone(HashedAssetKey key) const {
    const auto known = Lookup(key);
    if (!known)
        return false;
    if (!CanBeLoaded(key))
        return true;
    if (BundleCache* cache = CacheOf(key.Type))
        return cache->IsLoadedObject(*known);
    return ComposedOf(key.Type)->HasLoaded(*known);
}

// One unknown hash keeps the whole list from being done, unlike the list of entries, which skips
// what it cannot load.
bool AnonymousResourceLoader::LoadingDone(const std::vector<HashedAssetKey>& keys) const {
    return std::ranges::all_of(keys, [this](HashedAssetKey key) { return LoadingDone(key); });
}

void AnonymousResourceLoader::ReturnReference(HashedAssetKey key) {
    const auto known = Lookup(key);
    if (!known)
        return;
    if (BundleCache* cache = CacheOf(key.Type))
        cache->ReturnReferenceObject(*known);
    else
        ComposedOf(key.Type)->GiveBack(*known);
}

std::optional<std::string> AnonymousResourceLoader::GetToString(HashedAssetKey key) const {
    const auto known = Lookup(key);
    return known ? std::optional(known->ToString()) : std::nullopt;
}
