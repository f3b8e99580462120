#pragma once

#include "assets/core/AssetBundleCacheBase.h"
#include "engine/assets/Bundle.h"

class EventQueue;
class ICrashReporting;
class Library;
class Resources;
struct AssetLoadingProfile;
struct ManifestAddress;

/// The untyped part of `TralvoBaseLoader`: it turns manifest rows into addresses, and reports failed loads.
class GameBundleCache : public BundleCache {
protected:
    /// A bundle that is held open, in the folders that the loading profile has for `loaderName`. None if it has none.
    std::optional<ResourceBundleAddress> AddressOf(const ManifestAddress& row, std::string_view loaderName,
                                                   std::optional<AssetKind> type) const;
    std::optional<ResourceBundleAddress> AddressOf(const ManifestAddress& row, std::string_view loaderName,
                                                   std::optional<AssetKind> type,
                                                   const AssetLoadingProfile& profile) const;
    /// `folder` lies among the shipped bundles for a local one, and otherwise on the content host unless it names a
    /// host.
    ResourceBundleAddress AddressIn(const std::string& folder, bool isLocal, const ManifestAddress& row) const;
    /// Null unless the response holds exactly one asset.
    static const BundleAsset* OnlyAsset(const IAsyncResourceResponse& response);

    void FillErrorResponse(const IAsyncResourceResponse& response, ListenerEntryGroup& entry) override;

    Inject<Library> _library;

private:
    Inject<ICrashReporting> _crashReporting;
    Inject<EventQueue> _eventQueue;
    Inject<Resources> _resources;
};

/// The base of the game's bundle caches. One supplies `GetAddress` and `FillFromResponse`; `IconLoader` shows how.
template <class TValue, class TKey>
using TralvoBaseLoader = AssetBundleCacheBase<TValue, TKey, GameBundleCache>;
