#pragma once

#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

#include <optional>
#include <string>
#include <vector>

struct CacheResult {
    bool Success = false;

    static constexpr CacheResult GetSuccess() { return {true}; }
    static constexpr CacheResult GetFailure() { return {false}; }
};

NAMED_ENUM(LoadingError, None = 0, HttpError, ConnectionError, BundleLoading, ContentError, FileError);
NAMED_ENUM(QueuePriority, Medium = 0, High, Low);

struct ResourceLoadingError {
    LoadingError Type = LoadingError::None;
    std::string Message;

    bool operator==(LoadingError type) const { return Type == type; }
    std::string ToString() const {
        return "Type: " + ::ToString(Type) + " Message: " + (Message.empty() ? "empty" : Message);
    }
};

/// Hears how a load has ended. A listener must be an `Owner`, and is not called once that has ended.
template <class TValue, class TKey>
class ISpriteListener {
public:
    virtual ~ISpriteListener() = default;
    /// After a failure the value is the default one.
    virtual void OnRetrieved(const TValue& value, const TKey& key, CacheResult result) = 0;
};

template <class TValue, class TKey>
class IBaseCache {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    virtual ~IBaseCache() = default;

    /// The value can be had without a download.
    virtual bool IsLocalOrFetched(const TKey& key) = 0;
    /// The key has an address at all.
    virtual bool CanBeLoaded(const TKey& key) = 0;
    /// The value, if it is loaded. Takes no reference.
    virtual std::optional<TValue> IsLoadedAndSuccess(const TKey& key) = 0;
    /// The listener, if any, gets the value and one reference: inside this call when the value is loaded already.
    virtual bool RequestAsync(const TKey& key, QueuePriority priority, Listener* listener) = 0;
    /// Undoes a request however far it has come: stops listening, and returns a reference only if the listener got one.
    virtual void Release(const TKey& key, Listener* listener) = 0;
    /// Returns a reference whoever took it, and removes the listener if one is named. False for an unknown key.
    virtual bool ReturnReference(const TKey& key, Listener* listener = nullptr) = 0;
    /// Loads nothing, and makes the key count as loading: ask for it first.
    virtual bool BorrowReference(const TKey& key) = 0;
    /// The key behind a hash code, among those that the cache has seen.
    virtual std::optional<TKey> LookupKey(int hash) = 0;
};

/// What `ResourceRefcountService` sweeps.
class IAssetLifetimeManager {
public:
    virtual ~IAssetLifetimeManager() = default;
    virtual bool ShouldUnload(DateTime now) = 0;
    virtual void ProcessUnloading(DateTime now) = 0;
};

struct ListenerGroupDebug {
    std::string KeyString;
    int64_t RefCount = 0;
    bool LoadingSuccess = false;
};

class IHaveDebugGroups {
public:
    virtual ~IHaveDebugGroups() = default;
    virtual std::vector<ListenerGroupDebug> GetAllListeners() const = 0;
};
