#pragma once

#include "engine/system/DateTime.h"
#include "game/engagement/missions/DailyMissionsWindow.h"
#include "ui/windows/WiredController.h"

class CurrencyAdjustmentService;
class DailyMissionsService;
class Library;
class UiOrchestrator;
class VibrationController;

/// Lists the day's missions with a claim button on each finished one, and counts down to the next set.
class DailyMissionsController final : public WiredController<DailyMissionsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DailyMissions; }

    const DailyMissionsWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override { TryCreateAndRedraw(); }
    void OnUpdate() override;

    void ClosePopup();
    void TryCreateAndRedraw();
    /// With spot -1 a new entry; otherwise the entry of that spot shows the mission from now on.
    void AddOrRefreshEntry(const std::shared_ptr<DailyMissionProgress>& mission, int spot);
    void OnClaimClicked(const std::shared_ptr<DailyMissionEntryViewData>& entry);
    void UpdateTimer();

    Inject<Library> _library;
    Inject<UiOrchestrator> _ui;
    Inject<DailyMissionsService> _missions;
    Inject<VibrationController> _vibration;
    Inject<CurrencyAdjustmentService> _adjustment;

    DateTime _endTime;
    int64_t _totalSeconds = -1;
    DailyMissionsWindowViewData _state;
};
