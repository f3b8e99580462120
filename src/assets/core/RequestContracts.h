#pragma once

#include "assets/core/AssetKey.h"
#include "assets/core/CacheContracts.h"

#include <any>
#include <utility>

NAMED_ENUM(LoadingStatus, None = 0, Loading, Loaded, Preparing, Ready, Error, Unload, Permanent);

/// A loader's request, as whoever asked for it sees it.
struct IAsyncResourceResponse {
    /// Where it is loaded from.
    std::string Url;
    /// A short name.
    std::string Uri;
    LoadingStatus Status = LoadingStatus::None;
    /// Finished, well or badly.
    bool Ready = false;
    bool Success = false;
    float Progress = 0;
    /// The HTTP status of the last download, if there was one.
    int ResponseCode = 0;
    ResourceLoadingError Error;
    /// Each kind of address says what type this has.
    std::any Resource;

    /// Null if the resource is something else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&Resource);
    }

    /// Marks it finished: well, unless it has an error.
    void Finish() {
        Ready = true;
        Success = Error == LoadingError::None;
        Status = Success ? LoadingStatus::Ready : LoadingStatus::Error;
        Progress = 1;
    }

    /// Ends it as failed, so that it gives up its place in the loading queue.
    void Abandon() {
        Error = {LoadingError::ConnectionError, "Cancelled"};
        Finish();
    }
};

class IAsyncResourcesListener {
public:
    virtual ~IAsyncResourcesListener() = default;
    virtual void OnProcessed(const IAsyncResourceResponse& response, const AssetKey& key) = 0;
};

/// What to load, and whom to tell. The listener is a cache, and lives as long as the loaders.
template <class TAddress>
struct RequestSource {
    TAddress Address;
    IAsyncResourcesListener* Listener;
    AssetKey Key;
};

/// One load, shared by all sources that ask for its address while it lasts.
template <class TAddress>
struct ResourceRequest : IAsyncResourceResponse {
    explicit ResourceRequest(const TAddress& address) : Address(address) {
        Url = address.Url;
        Uri = address.Uri;
    }

    TAddress Address;
    std::vector<RequestSource<TAddress>> Sources;

    /// The source is told when the request ends, or now if it has.
    void Join(const RequestSource<TAddress>& source) {
        if (Ready)
            source.Listener->OnProcessed(*this, source.Key);
        else
            Sources.push_back(source);
    }

    void FinishAndNotify() {
        Finish();
        for (const auto& source : std::exchange(Sources, {}))
            Join(source);
        Status = LoadingStatus::Unload;
    }
};
