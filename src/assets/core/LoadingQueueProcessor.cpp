/*
 * Starts queued loads in order of position and keeps each response until it is ready. Adding or
 * rescheduling an element wakes the ticking; a tick first clears finished loads, then passes
 * elements to the bundle or web loader. The list of loads under way, shared by these steps,
 * decides how many slots are free.
 */
#include "assets/core/LoadingQueueProcessor.h"

#include "assets/core/AssetBundleLoader.h"
#include "assets/core/WebResourceLoader.h"

REGISTER_SERVICE(LoadingQueueProcessor);

namespace {

const std::string& UrlOf(const LoadingQueueElement& element) {
    // The spelled-out return type keeps this a reference into the element; without it the lambda
    // would return a copy.
    return std::visit([](const auto& source) -> const std::string& { return source.Address.Url; },
                      element.LoadingRequest);
}

} // namespace

void LoadingQueueProcessor::Add(BundleRequestSource source, int position) {
    _queue.Enqueue({position, std::move(source)});
    _sleep.Wake(*this);
}

void LoadingQueueProcessor::Add(WebRequestSource source, QueuePriority priority) {
    _queue.Enqueue({TakePosition(priority), std::move(source)});
    _sleep.Wake(*this);
}

int LoadingQueueProcessor::TakePosition(QueuePriority priority) {
    if (priority == QueuePriority::High)
        return HighPriority;
    if (priority == QueuePriority::Low)
        return LowPriority;
    // Counts down so that a newer medium request sorts first: after a reset the first gets 999999,
    // the next 999998. It stops at 100, still behind the high position.
    return _currentMediumPriority = std::max(_currentMediumPriority - 1, MediumPriorityMin);
}

void LoadingQueueProcessor::Tick() {
    std::erase_if(_loadedRightNow, [](const InFlightLoad& load) { return load.Response->Ready; });
    const int waiting = _queue.Count();
    while (_queue.Count() > 0 && _queue.Peek().Priority == HighPriority)
        Process(_queue.Dequeue());

    // High loads ignore the limit, so this can be negative: with seven under way it is -2 and the
    // loop does not run. With three under way and ten waiting, two start.
    const int starts = std::min(QueueCount - static_cast<int>(_loadedRightNow.size()), waiting);
    for (int i = 0; i < starts && _queue.Count() > 0; ++i)
        Process(_queue.Dequeue());
    // A reset while medium elements wait would put newer requests behind them.
    if (waiting == 0)
        _currentMediumPriority = MediumPriorityMax;
    // Until something is queued, each tick would find what this one left.
    if (waiting == 0 && _queue.Count() == 0 && _loadedRightNow.empty())
        _sleep.Sleep(*this);
}

void LoadingQueueProcessor::Process(const LoadingQueueElement& element) {
    if (const auto* bundle = std::get_if<BundleRequestSource>(&element.LoadingRequest))
        _loadedRightNow.push_back({element, _assetBundleLoader->Load(*bundle)});
    else
        _loadedRightNow.push_back(
            {element, _webResourceLoader->Load(std::get<WebRequestSource>(element.LoadingRequest))});
}

bool LoadingQueueProcessor::Reschedule(const LoadingQueueElement& element) {
    if (const auto* bundle = std::get_if<BundleRequestSource>(&element.LoadingRequest))
        _assetBundleLoader->CancelLoading(bundle->Address);
    else
        _webResourceLoader->CancelLoading(std::get<WebRequestSource>(element.LoadingRequest).Address);
    // Its slot is free at once: the cancelled load will never become ready.
    const auto sameLoad = [&element](const InFlightLoad& load) {
        // High elements share position 1, so the address has to match as well.
        return load.Element.Priority == element.Priority && UrlOf(load.Element) == UrlOf(element);
    };
    std::erase_if(_loadedRightNow, sameLoad);
    _queue.Enqueue(element);
    _sleep.Wake(*this);
    return true;
}
