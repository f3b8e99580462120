#include "assets/game/AnonymousResourceLoader.h"

#include "assets/core/BundleCache.h"
#include "assets/core/RegisteredCache.h"

#include <algorithm>

REGISTER_SERVICE(AnonymousResourceLoader);

namespace AssetTypeCaches {

namespace {

std::vector<std::pair<AssetType, TypeId>>& Registered() {
    static std::vector<std::pair<AssetType, TypeId>> registered;
    return registered;
}

} // namespace

void Add(AssetType type, TypeId cache) {
    Registered().emplace_back(type, cache);
}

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
    return cache && (!CanBeLoaded(entry) || cache->IsLoadedObject(entry.Key));
}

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

std::optional<AssetKey> AnonymousResourceLoader::Lookup(HashedAssetKey key) const {
    const BundleCache* cache = CacheOf(key.Type);
    return cache ? cache->LookupKeyObject(key.HashCode) : std::nullopt;
}

bool AnonymousResourceLoader::Load(HashedAssetKey key) {
    const auto known = Lookup(key);
    return known && CacheOf(key.Type)->RequestObject(*known, QueuePriority::High, ListenerEntry(*this));
}

bool AnonymousResourceLoader::CanBeLoaded(HashedAssetKey key) const {
    const auto known = Lookup(key);
    return known && CacheOf(key.Type)->CanBeLoadedObject(*known);
}

bool AnonymousResourceLoader::LoadingDone(HashedAssetKey key) const {
    const auto known = Lookup(key);
    return known && (!CanBeLoaded(key) || CacheOf(key.Type)->IsLoadedObject(*known));
}

bool AnonymousResourceLoader::LoadingDone(const std::vector<HashedAssetKey>& keys) const {
    return std::ranges::all_of(keys, [this](HashedAssetKey key) { return LoadingDone(key); });
}

void AnonymousResourceLoader::ReturnReference(HashedAssetKey key) {
    if (const auto known = Lookup(key))
        CacheOf(key.Type)->ReturnReferenceObject(*known);
}

std::optional<std::string> AnonymousResourceLoader::GetToString(HashedAssetKey key) const {
    const auto known = Lookup(key);
    return known ? std::optional(known->ToString()) : std::nullopt;
}
