/*
 * Shows a value in the best version at hand and then climbs through better ones. `RequestAsync`
 * picks a first source from `Priorities` and `Ask` sends the request; the answer comes to
 * `OnRetrieved`, which passes the value on and asks a source further up, until none is left. A
 * `FallbackLoadingEntry` adapts another cache to this by translating keys on the way in and back.
 * For each key `_versions` records the source in use and the one awaited, which are the ones to
 * release when the entry goes.
 */
#pragma once

#include "assets/core/BaseCache.h"

/// One quality of a fallback cache's pictures.
template <class TValue, class TKey>
class IFallbackLoadingEntry : public IBaseCache<TValue, TKey> {
public:
    /// Builds the value from what is loaded now.
    virtual std::optional<TValue> SetValue(const TKey& key) = 0;
};

/// A source that reads from another cache, under other keys. It reports to the listener that it was made with.
template <class TValue, class TKey, class TSubValue, class TSubKey>
class FallbackLoadingEntry : public Owner,
                             public IFallbackLoadingEntry<TValue, TKey>,
                             public ISpriteListener<TSubValue, TSubKey> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    FallbackLoadingEntry(Listener& listener, IBaseCache<TSubValue, TSubKey>& subLoader)
        : SubLoader(subLoader), _listener(listener) {}

    bool IsLocalOrFetched(const TKey& key) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.IsLocalOrFetched(*inner);
    }
    bool CanBeLoaded(const TKey& key) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.CanBeLoaded(*inner);
    }
    std::optional<TValue> IsLoadedAndSuccess(const TKey& key) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.IsLoadedAndSuccess(*inner) ? this->SetValue(key) : std::nullopt;
    }
    bool RequestAsync(const TKey& key, QueuePriority priority, Listener*) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.RequestAsync(*inner, priority, this);
    }
    void Release(const TKey& key, Listener*) override {
        if (const auto inner = TransformKey(key))
            SubLoader.Release(*inner, this);
    }
    bool ReturnReference(const TKey& key, Listener*) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.ReturnReference(*inner, this);
    }
    bool BorrowReference(const TKey& key) override {
        const auto inner = TransformKey(key);
        return inner && SubLoader.BorrowReference(*inner);
    }
    std::optional<TKey> LookupKey(int hash) override {
        const auto inner = SubLoader.LookupKey(hash);
        return inner ? TransformKeyBack(*inner) : std::nullopt;
    }

    void OnRetrieved(const TSubValue&, const TSubKey& inner, CacheResult) override {
        // The inner result is not consulted: `SetValue` decides, and without a value the listener
        // gets a default one marked as failed.
        if (const auto key = TransformKeyBack(inner)) {
            const auto value = this->SetValue(*key);
            _listener.OnRetrieved(value.value_or(TValue{}), *key, {value.has_value()});
        }
    }

protected:
    /// Nothing when this source has no version of the key.
    virtual std::optional<TSubKey> TransformKey(const TKey& outer) = 0;
    // Must undo `TransformKey`, or the answer to a request is reported under a key that nobody
    // asked for.
    virtual std::optional<TKey> TransformKeyBack(const TSubKey& inner) = 0;

    IBaseCache<TSubValue, TSubKey>& SubLoader;

private:
    Listener& _listener;
};

/// Delivers the best version that can be had quickly, and then each better one as it arrives. A failure leaves the
/// version that is shown, and is reported only when no source is left. Every request takes one reference.
template <class TValue, class TKey>
class BaseFallbackCache : public BaseCache<TValue, TKey>, public ISpriteListener<TValue, TKey> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    bool IsLocalOrFetched(const TKey& key) override {
        return Best([&](auto& source) { return source.IsLocalOrFetched(key); }).has_value();
    }
    bool CanBeLoaded(const TKey& key) override { return NextLoadable(key, 0).has_value(); }

    bool RequestAsync(const TKey& key, QueuePriority priority, Listener* listener) override {
        const AssetCache::Group entry = this->GetOrCreate(AssetKey::Of(key));
        entry->Lend(listener);
        entry->TryAdd(listener);
        if (entry->IsLoadedAndSuccess()) {
            ListenerEntry(listener).Tell(entry->Response.Value, entry->Key, CacheResult::GetSuccess());
            return true;
        }
        // One source at a time: another `Ask` would overwrite the index by which the first source
        // is released.
        if (_versions[key].Awaited)
            return true;

        // Three choices in turn: the best loaded source, the best on the device, the lowest that
        // can be loaded. With sources 0 to 2, none loaded and only 0 and 1 on the device, it
        // starts with 1, and 2 follows if it can be loaded.
        std::optional<size_t> first = BestLoaded(key);
        if (!first)
            first = Best([&](auto& source) { return source.IsLocalOrFetched(key); });
        if (!first)
            first = NextLoadable(key, 0);
        if (first)
            Ask(key, *first, priority);
        return first.has_value();
    }

    void OnRetrieved(const TValue& value, const TKey& key, CacheResult result) override {
        const AssetCache::Group entry = this->GetListener(AssetKey::Of(key));
        // An answer that comes after the entry was unloaded, or that was not awaited, is dropped.
        if (!entry || !_versions[key].Awaited)
            return;
        const size_t index = *std::exchange(_versions[key].Awaited, {});
        // On success the new source takes over and the earlier one is released: with 0 shown and 1
        // arriving, `Shown` becomes 1 and 0 is released. On failure the source that failed is
        // released and `Shown` stays.
        ReleaseSource(key, result.Success ? std::exchange(_versions[key].Shown, index) : index);
        if (result.Success) {
            entry->Finish(value);
            entry->Announce(value);
        }

        const std::optional<size_t> loaded = BestLoaded(key);
        // An empty `loaded` compares as less than `index`. A higher source that is loaded already
        // is taken at once, skipping those between; either way the index rises, so the climb ends.
        if (const auto better = loaded > index ? loaded : NextLoadable(key, index + 1)) {
            Ask(key, *better, QueuePriority::High);
        } else if (!entry->IsLoadedAndSuccess()) {
            entry->Finish({});
            entry->ProcessFailure();
        }
    }

protected:
    void DoUnload(const TKey& key) override {
        // An entry may hold two sources, the one shown and one still awaited. Either index may be
        // empty, which releases nothing.
        ReleaseSource(key, _versions[key].Shown);
        ReleaseSource(key, _versions[key].Awaited);
        _versions.erase(key);
    }

    /// From the lowest quality to the highest.
    std::vector<std::unique_ptr<IFallbackLoadingEntry<TValue, TKey>>> Priorities;

private:
    /// Indices into `Priorities`.
    struct Versions {
        std::optional<size_t> Shown;
        std::optional<size_t> Awaited;
    };

    std::optional<size_t> Best(auto qualifies) {
        // Size 3 visits 2, 1 and 0, and an empty list nothing, without the unsigned index wrapping
        // inside the body.
        for (size_t index = Priorities.size(); index-- > 0;)
            if (qualifies(*Priorities[index]))
                return index;
        return std::nullopt;
    }
    std::optional<size_t> BestLoaded(const TKey& key) {
        return Best([&](auto& source) { return source.IsLoadedAndSuccess(key).has_value(); });
    }
    std::optional<size_t> NextLoadable(const TKey& key, size_t from) {
        for (size_t index = from; index < Priorities.size(); ++index)
            if (Priorities[index]->CanBeLoaded(key))
                return index;
        return std::nullopt;
    }

    void Ask(const TKey& key, size_t index, QueuePriority priority) {
        // Set before the request, since a source that has the value may answer within the call,
        // and `OnRetrieved` drops an answer that is not awaited.
        _versions[key].Awaited = index;
        Priorities[index]->RequestAsync(key, priority, this);
    }
    void ReleaseSource(const TKey& key, std::optional<size_t> index) {
        if (index)
            Priorities[*index]->Release(key, this);
    }

    std::unordered_map<TKey, Versions> _versions;
};
