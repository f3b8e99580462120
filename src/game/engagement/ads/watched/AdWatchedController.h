#pragma once

#include "game/engagement/ads/watched/AdWatchedWindow.h"
#include "ui/windows/WiredController.h"

class AdService;
class UiOrchestrator;

/// The small popup after a paid video. Its parameter is the video's ad type, whose rewards it shows.
class AdWatchedController final : public WiredController<AdWatchedViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AdWatched; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<AdService> _adService;
    Inject<UiOrchestrator> _orchestrator;
    std::string _adType;
};
