#pragma once

#include "assets/core/BundleDownloads.h"
#include "assets/core/ReferenceCounter.h"
#include "assets/core/ResourceBundleAddress.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/di/Service.h"
#include "engine/net/IHttpTransport.h"

class RoutineRunner;

struct BundleResourceRequest : ResourceRequest<ResourceBundleAddress> {
    using ResourceRequest::ResourceRequest;

    BundlePtr AssetBundle;
    std::unique_ptr<IHttpTransfer> WebRequest;
    /// A download, until it has proved sound and is stored.
    std::shared_ptr<const std::string> Downloaded;
    std::optional<BundleLoad> Decoding;
    ReferenceCounter Counter;
    /// The downloads that have failed.
    int Attempt = 0;
};

/// Opens bundles away from the frame: local ones from their files, remote ones from `BundleDownloads` or else the web,
/// with one retry. A failure is remembered, and answers every later load of that address.
class AssetBundleLoader : public Owner, public ITickable, public IAssetLifetimeManager {
public:
    using ServiceInterfaces = Interfaces<IAssetLifetimeManager>;
    using Request = std::shared_ptr<BundleResourceRequest>;

    /// A download starts while no more than this many are under way.
    static constexpr int MaxQueue = 5;
    static inline Ref<AssetBundleLoader> Default;

    AssetBundleLoader() { Default = this; }

    Request Load(const BundleRequestSource& source);
    /// Returns one reference to a bundle that is held open.
    bool Unload(const ResourceBundleAddress& address);
    /// Abandons an unfinished download. Its sources are not told.
    bool CancelLoading(const ResourceBundleAddress& address);
    /// Starts those that need a download and have none.
    void FetchMany(const std::vector<BundleRequestSource>& sources);

    bool IsCached(const ResourceBundleAddress& address) const;
    bool IsLocalOrCached(const ResourceBundleAddress& address) const { return address.IsLocal || IsCached(address); }
    bool IsLoadedPermanent(const ResourceBundleAddress& address) const;
    bool AnyLoading() const;
    BundleDownloads Downloads() const { return {*_files, *_folder}; }
    const std::vector<Request>& Requests() const { return _requests; }
    /// What the bundles held open come to (see `Bundle::HeldBytes`).
    size_t HeldBytes() const;

    void Tick() override;
    int GetUnloadableCount(DateTime now) const;
    bool ShouldUnload(DateTime now) override { return GetUnloadableCount(now) > 0; }
    void ProcessUnloading(DateTime now) override;

private:
    Request Find(const ResourceBundleAddress& address) const;
    int CountDownloads(LoadingStatus status) const;
    void AdvanceLocal(BundleResourceRequest& request);
    void AdvanceRemote(BundleResourceRequest& request);
    void StartRemote(BundleResourceRequest& request);
    void PollDownload(BundleResourceRequest& request);
    void RetryOrFail(BundleResourceRequest& request);
    void DecodeFile(BundleResourceRequest& request, std::string path);

    Inject<BundleDecoder> _decoder;
    Inject<IFileSystem> _files;
    Inject<IHttpTransport> _transport;
    Inject<PersistentFolder> _folder;
    Inject<RoutineRunner> _runner;
    std::vector<Request> _requests;
    /// How many of them are settled for good, which is all of them in most frames.
    size_t _permanent = 0;
    TickableSleep _sleep;
};
