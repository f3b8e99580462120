#pragma once

#include "assets/core/ListenerEntryGroup.h"
#include "engine/di/Service.h"

#include <unordered_map>

class IClock;

/// What every cache does, whatever its types: one entry for each key, counted references, and unloading some time
/// after the last is returned. Derive from `BaseCache` or one of its subclasses.
class AssetCache : public Owner, public IAssetLifetimeManager, public IHaveDebugGroups {
public:
    using ServiceInterfaces = Interfaces<IAssetLifetimeManager, IHaveDebugGroups>;
    using Group = std::shared_ptr<ListenerEntryGroup>;

    // For holders of keys of several types. A key of another cache's type gives false.
    bool BorrowReferenceObject(const AssetKey& key);
    bool ReturnReferenceObject(const AssetKey& key, const ListenerEntry& listener = {});
    /// The load has ended, well or badly.
    bool IsLoadedObject(const AssetKey& key);
    std::optional<AssetKey> LookupKeyObject(int hash) const;

    /// A copy, so that entries may come and go during a walk.
    std::vector<Group> Groups() const { return _groups; }
    /// Removes an entry, whoever holds it.
    void UnloadNow(const Group& group);

    bool ShouldUnload(DateTime now) override { return !GetAvailableToUnloadEntries(now).empty(); }
    void ProcessUnloading(DateTime now) override;
    std::vector<ListenerGroupDebug> GetAllListeners() const override;

protected:
    virtual bool IsOwnKey(const AssetKey& key) const = 0;
    /// Lets go of what an entry holds at its source.
    virtual void OnUnloading(ListenerEntryGroup& group) {}

    /// Null when there is no entry. Like `GetOrCreate`, it remembers the key's hash.
    Group GetListener(const AssetKey& key);
    Group GetOrCreate(const AssetKey& key);
    void CacheHashObject(const AssetKey& key) { _hashLookup.try_emplace(key.GetHashCode(), key); }
    void ReleaseObject(const AssetKey& key, const ListenerEntry& listener);
    /// Empty unless it is loaded. Takes no reference.
    std::any Peek(const AssetKey& key);
    std::vector<Group> GetAvailableToUnloadEntries(DateTime atTime) const;

    /// How long an entry stays after its last reference, in the caches that `ResourceRefcountService` sweeps.
    TimeSpan ResourceTimeout = TimeSpan::FromHours(1000);

private:
    DateTime UnloadTime() const;

    Inject<IClock> _clock;
    std::vector<Group> _groups;
    std::unordered_map<AssetKey, Group> _groupsByKey;
    std::unordered_map<int, AssetKey> _hashLookup;
};
