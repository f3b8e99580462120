#pragma once

#include "assets/core/WebRequestAddress.h"
#include "engine/di/Service.h"
#include "engine/net/IHttpTransport.h"

class IFileSystem;

struct WebResourceRequest : ResourceRequest<WebRequestAddress> {
    using ResourceRequest::ResourceRequest;

    std::unique_ptr<IHttpTransfer> WebRequest;
};

/// Downloads an address once, and answers from its cache file ever after. It never retries.
class WebResourceLoader : public Owner, public ITickable, public IHaveDebugGroups {
public:
    using Request = std::shared_ptr<WebResourceRequest>;

    static inline Ref<WebResourceLoader> Default;

    WebResourceLoader() { Default = this; }

    /// With a readable cache file, the source is told inside this call.
    Request Load(const WebRequestSource& source);
    /// Those that are not under way.
    void LoadMany(const std::vector<WebRequestSource>& sources);
    /// Abandons an unfinished download. Its sources are not told.
    bool CancelLoading(const WebRequestAddress& address);

    bool IsCached(const CacheAddress& cache) const;
    std::optional<std::string> GetCached(const CacheAddress& cache) const;
    const std::vector<Request>& Requests() const { return _requests; }
    std::vector<ListenerGroupDebug> GetAllListeners() const override;

    void Tick() override;

private:
    Request Find(const WebRequestAddress& address) const;
    void PollDownload(const Request& request);
    void Cache(const CacheAddress& cache, std::string_view bytes);
    void RemoveCache(const CacheAddress& cache);

    Inject<IFileSystem> _files;
    Inject<IHttpTransport> _transport;
    std::vector<Request> _requests;
    TickableSleep _sleep;
};
