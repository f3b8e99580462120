#pragma once

#include "assets/core/AssetKey.h"
#include "assets/core/CacheContracts.h"
#include "assets/core/ReferenceCounter.h"
#include "engine/base/Owner.h"

#include <any>

/// An `ISpriteListener` of any types. The default is nobody.
class ListenerEntry {
public:
    ListenerEntry() = default;
    /// Holds references, and wants to hear nothing.
    explicit ListenerEntry(Owner& holder) : _listener(&holder), _lifetime(&holder) {}

    template <class TValue, class TKey>
    ListenerEntry(ISpriteListener<TValue, TKey>* listener)
        : _listener(listener), _lifetime(listener ? &dynamic_cast<const Owner&>(*listener) : nullptr) {
        _call = [](void* target, const std::any& value, const AssetKey& key, CacheResult result) {
            static_cast<ISpriteListener<TValue, TKey>*>(target)->OnRetrieved(
                result.Success ? std::any_cast<TValue>(value) : TValue{}, *key.As<TKey>(), result);
        };
    }

    bool IsAlive() const { return _lifetime.IsAlive(); }
    /// Its exception is reported, and ends only this call.
    void Tell(const std::any& value, const AssetKey& key, CacheResult result) const;
    bool operator==(const ListenerEntry& other) const {
        return _listener == other._listener && _lifetime == other._lifetime;
    }

private:
    void* _listener = nullptr;
    Lifetime _lifetime;
    void (*_call)(void* listener, const std::any& value, const AssetKey& key, CacheResult result) = nullptr;
};

/// A cache's entry for one key: how its load went, who waits for it and who holds it.
class ListenerEntryGroup {
public:
    struct ResourceLoadingEntry {
        bool Done = false;
        bool Success = false;
        LoadingError Error = LoadingError::None;
        std::any Value;
    };

    explicit ListenerEntryGroup(AssetKey key) : Key(std::move(key)) {}

    const AssetKey Key;
    ResourceLoadingEntry Response;
    ReferenceCounter Counter;
    /// How many loads have answered for this entry. Each keeps its source open until the entry is unloaded.
    int Answers = 0;

    bool IsLoading() const { return !Response.Done; }
    bool IsLoadedAndSuccess() const { return Response.Done && Response.Success; }
    /// It failed in a way that another try might not.
    bool MayRetry() const;
    /// Ends the load: well, unless the value is empty.
    void Finish(std::any value, LoadingError error = LoadingError::None);
    /// If it is loaded, the value and one reference; otherwise empty.
    std::any GetValue(const ListenerEntry& holder = {});

    void Add(const ListenerEntry& listener);
    void TryAdd(const ListenerEntry& listener);
    bool Exists(const ListenerEntry& listener) const;
    bool HasListeners() const;
    void Clear() { _listeners.clear(); }

    /// Takes one reference, and remembers for whom.
    void Lend(const ListenerEntry& holder);
    /// The holders that have references lent and not yet given back.
    size_t HolderCount() const { return _holders.size(); }
    void ReturnValue(const ListenerEntry& listener, DateTime whenReadyToUnload);
    /// As `ReturnValue`, but returns no reference for a listener that was lent none.
    void Release(const ListenerEntry& listener, DateTime whenReadyToUnload);

    // Each of these calls the listeners in order, but none that has left meanwhile.
    /// Lends each the value.
    void ProcessSuccess();
    void ProcessFailure();
    /// For a cache that counts a reference for each request instead.
    void Announce(std::any value);

private:
    /// A view that shows the value again at each render borrows again each time: it is counted, not listed again.
    struct Holder {
        ListenerEntry Entry;
        int64_t Lent = 0;
    };

    std::vector<ListenerEntry> _listeners;
    std::vector<Holder> _holders;
};
