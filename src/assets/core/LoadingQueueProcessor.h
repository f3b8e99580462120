#pragma once

#include "assets/core/ResourceBundleAddress.h"
#include "assets/core/WebRequestAddress.h"
#include "core/collections/PriorityQueue.h"
#include "engine/di/Service.h"

#include <variant>

class AssetBundleLoader;
class WebResourceLoader;

struct LoadingQueueElement {
    /// Lower is earlier.
    int Priority;
    std::variant<BundleRequestSource, WebRequestSource> LoadingRequest;

    bool operator<(const LoadingQueueElement& other) const { return Priority < other.Priority; }
};

/// Hands loads to their loaders: those of high priority at once, the others while few are under way. Of the medium ones
/// the newest goes first, since it is what the player is looking at.
class LoadingQueueProcessor : public ITickable {
public:
    static constexpr int QueueCount = 5;
    static constexpr int HighPriority = 1;
    static constexpr int MediumPriorityMin = 100;
    static constexpr int MediumPriorityMax = 1'000'000;
    static constexpr int LowPriority = 2'000'000;

    void Add(BundleRequestSource source, QueuePriority priority) { Add(std::move(source), TakePosition(priority)); }
    void Add(BundleRequestSource source, int position);
    void Add(WebRequestSource source, QueuePriority priority);

    void Tick() override;

protected:
    /// Stops an element's load and queues it again at its old position, as when a load has to give way.
    bool Reschedule(const LoadingQueueElement& element);
    int InFlight() const { return static_cast<int>(_loadedRightNow.size()); }
    int Waiting() const { return _queue.Count(); }

private:
    struct InFlightLoad {
        LoadingQueueElement Element;
        std::shared_ptr<const IAsyncResourceResponse> Response;
    };

    int TakePosition(QueuePriority priority);
    void Process(const LoadingQueueElement& element);

    Inject<AssetBundleLoader> _assetBundleLoader;
    Inject<WebResourceLoader> _webResourceLoader;
    PriorityQueue<LoadingQueueElement> _queue;
    std::vector<InFlightLoad> _loadedRightNow;
    int _currentMediumPriority = MediumPriorityMax;
    TickableSleep _sleep;
};
