#include "assets/core/LoadingQueueProcessor.h"

#include "assets/core/AssetBundleLoader.h"
#include "assets/core/WebResourceLoader.h"

REGISTER_SERVICE(LoadingQueueProcessor);

void LoadingQueueProcessor::Add(BundleRequestSource source, int position) {
    _queue.Enqueue({position, std::move(source)});
}

void LoadingQueueProcessor::Add(WebRequestSource source, QueuePriority priority) {
    _queue.Enqueue({TakePosition(priority), std::move(source)});
}

int LoadingQueueProcessor::TakePosition(QueuePriority priority) {
    if (priority == QueuePriority::High)
        return HighPriority;
    if (priority == QueuePriority::Low)
        return LowPriority;
    return _currentMediumPriority = std::max(_currentMediumPriority - 1, MediumPriorityMin);
}

void LoadingQueueProcessor::Tick() {
    std::erase_if(_loadedRightNow, [](const auto& response) { return response->Ready; });
    const int waiting = _queue.Count();
    while (_queue.Count() > 0 && _queue.Peek().Priority == HighPriority)
        Process(_queue.Dequeue());

    const int starts = std::min(QueueCount - static_cast<int>(_loadedRightNow.size()), waiting);
    for (int i = 0; i < starts && _queue.Count() > 0; ++i)
        Process(_queue.Dequeue());
    if (waiting == 0)
        _currentMediumPriority = MediumPriorityMax;
}

void LoadingQueueProcessor::Process(const LoadingQueueElement& element) {
    if (const auto* bundle = std::get_if<BundleRequestSource>(&element.LoadingRequest))
        _loadedRightNow.push_back(_assetBundleLoader->Load(*bundle));
    else
        _loadedRightNow.push_back(_webResourceLoader->Load(std::get<WebRequestSource>(element.LoadingRequest)));
}
