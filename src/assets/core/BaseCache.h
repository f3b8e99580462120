#pragma once

#include "assets/core/AssetCache.h"

/// The typed face of a cache; `Core` does the work. Values are copied, so keep them small or behind a `shared_ptr`.
template <class TValue, class TKey, class Core = AssetCache>
class BaseCache : public Core, public IBaseCache<TValue, TKey> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    std::optional<TValue> IsLoadedAndSuccess(const TKey& key) override { return Typed(Core::Peek(AssetKey::Of(key))); }
    /// The load has ended, well or badly.
    bool IsLoaded(const TKey& key) { return Core::IsLoadedObject(AssetKey::Of(key)); }
    bool IsLoaderCreated(const TKey& key) { return Core::GetListener(AssetKey::Of(key)) != nullptr; }
    bool IsBeingLoaded(const TKey& key) { return IsLoaderCreated(key) && !IsLoaded(key); }

    void Release(const TKey& key, Listener* listener) final { Core::ReleaseObject(AssetKey::Of(key), listener); }
    bool ReturnReference(const TKey& key, Listener* listener = nullptr) final {
        return Core::ReturnReferenceObject(AssetKey::Of(key), listener);
    }
    bool BorrowReference(const TKey& key) final { return Core::BorrowReferenceObject(AssetKey::Of(key)); }

    /// Lets `LookupKey` find a key that was never asked for.
    void CacheHash(const TKey& key) { Core::CacheHashObject(AssetKey::Of(key)); }
    std::optional<TKey> LookupKey(int hash) final {
        const std::optional<AssetKey> key = Core::LookupKeyObject(hash);
        return key ? std::optional(KeyOf(*key)) : std::nullopt;
    }

    static const TKey& KeyOf(const AssetKey& key) { return *key.As<TKey>(); }

protected:
    /// The key's entry has just been removed.
    virtual void DoUnload(const TKey& key) {}

    static std::optional<TValue> Typed(const std::any& value) {
        return value.has_value() ? std::optional(std::any_cast<TValue>(value)) : std::nullopt;
    }

private:
    bool IsOwnKey(const AssetKey& key) const final { return key.As<TKey>() != nullptr; }
    void OnUnloading(ListenerEntryGroup& group) final {
        DoUnload(KeyOf(group.Key));
        Core::OnUnloading(group);
    }
};
