/*
 * Keeps the entries of a cache and decides when each one goes. `_groups` and `_groupsByKey` hold
 * the same entries: `GetOrCreate` adds to both and `UnloadNow` takes from both. Borrowing may
 * create an entry, while returning and releasing act only on one that exists. Each return or
 * release hands the entry a time to unload, and a later sweep removes what may go by then through
 * `UnloadNow`.
 */
#include "assets/core/AssetCache.h"

#include "engine/system/IClock.h"

bool AssetCache::BorrowReferenceObject(const AssetKey& key) {
    if (!IsOwnKey(key))
        return false;
    GetOrCreate(key)->Counter.BorrowReference();
    return true;
}

bool AssetCache::ReturnReferenceObject(const AssetKey& key, const ListenerEntry& listener) {
    const Group group = GetListener(key);
    if (group)
        group->ReturnValue(listener, UnloadTime());
    return group != nullptr;
}

void AssetCache::ReleaseObject(const AssetKey& key, const ListenerEntry& listener) {
    if (const Group group = GetListener(key))
        group->Release(listener, UnloadTime());
}

bool AssetCache::IsLoadedObject(const AssetKey& key) {
    const Group group = GetListener(key);
    return group && !group->IsLoading();
}

std::optional<AssetKey> AssetCache::LookupKeyObject(int hash) const {
    const auto found = _hashLookup.find(hash);
    return found == _hashLookup.end() ? std::nullopt : std::optional(found->second);
}

std::any AssetCache::Peek(const AssetKey& key) {
    const Group group = GetListener(key);
    return group && group->IsLoadedAndSuccess() ? group->Response.Value : std::any();
}

AssetCache::Group AssetCache::GetListener(const AssetKey& key) {
    if (!IsOwnKey(key))
        return nullptr;
    // The newest key with a given hash wins. It is remembered even without an entry, and stays
    // after the entry is unloaded.
    _hashLookup.insert_or_assign(key.GetHashCode(), key);
    const auto found = _groupsByKey.find(key);
    return found == _groupsByKey.end() ? nullptr : found->second;
}

AssetCache::Group AssetCache::GetOrCreate(const AssetKey& key) {
    if (Group group = GetListener(key))
        return group;
    return _groupsByKey[key] = _groups.emplace_back(std::make_shared<ListenerEntryGroup>(key));
}

void AssetCache::UnloadNow(const Group& group) {
    // Unloading one entry may already have taken this one along.
    if (std::erase(_groups, group) == 0)
        return;
    _groupsByKey.erase(group->Key);
    OnUnloading(*group);
}

void AssetCache::ProcessUnloading(DateTime now) {
    // The list is a copy, so entries may vanish from `_groups` during the walk, and it keeps each
    // one alive through `OnUnloading`.
    for (const Group& group : GetAvailableToUnloadEntries(now))
        UnloadNow(group);
}

std::vector<AssetCache::Group> AssetCache::GetAvailableToUnloadEntries(DateTime atTime) const {
    std::vector<Group> unloadable;
    // An entry that is still loading stays, even without references.
    for (const Group& group : _groups)
        if (!group->IsLoading() && group->Counter.CanBeUnloaded(atTime))
            unloadable.push_back(group);
    return unloadable;
}

std::vector<ListenerGroupDebug> AssetCache::GetAllListeners() const {
    std::vector<ListenerGroupDebug> all;
    for (const Group& group : _groups)
        all.push_back({group->Key.ToString(), group->Counter.GetReferenceCount(), group->Response.Success});
    return all;
}

// With the default timeout of 1000 hours, this is nearly 42 days after the entry was given back.
DateTime AssetCache::UnloadTime() const {
    return _clock->LocalNow() + ResourceTimeout;
}
