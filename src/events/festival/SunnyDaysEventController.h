#pragma once

#include "events/festival/SunnyDaysEventWindow.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;
class EventService;
class MainMechanicService;
struct EventReward;

/// The info popup of the running festival: how many points the next reward needs, the time left, the bar with its
/// rewards and what earns points. The bar counts up from what it showed the last time, and from empty after a stage.
class SunnyDaysEventController final : public WiredController<SunnyDaysEventViewData> {
public:
    static constexpr const char* EventGotItPressed = "GOT IT";

    /// The subtitle, with a place for the points still needed.
    static std::string GetThemeSubtitleFormat(TlEventType type, bool alternative);
    void ConvertRewards(const EventReward& reward, std::vector<EventPanelCustomRewardViewData>& customRewards);

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SunnyDaysEvent; }
    void OnUpdate() override;
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void ClosePopup();
    void SetViews(TlEventType type);
    void FillFestivalPointRewards(TlEventType type, bool isAlternative);
    std::string TimeLeft();

    Inject<EventService> _eventService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ConfigManifestService> _configManifestService;
    TlEventType _eventType = TlEventType::None;
    SunnyDaysEventViewData _state;
    int _displayProgress = 0;
    int _lastStage = 0;
    Ref<SunnyDaysEventWindow> _window;
};
