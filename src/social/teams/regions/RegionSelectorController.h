#pragma once

#include "social/teams/regions/RegionSelectorWindow.h"
#include "ui/windows/WiredController.h"

class Countries;
class UiOrchestrator;

/// The list of countries that a new team can name as its region: the four most common first, then all of them in
/// the table's order. The one chosen is told as `RegionChosenSignal`.
class RegionSelectorController final : public WiredController<RegionSelectorWindowViewData> {
public:
    static constexpr const char* EventClose = "BUTTN_CLOSE_PRESSED";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RegionSelector; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnSelectRegionPressed(const std::shared_ptr<RegionEntryViewData>& entry);
    void ClosePopup();

    Inject<Countries> _countries;
    Inject<UiOrchestrator> _orchestrator;
    /// The window still has to be filled: it is new, as after it was unloaded.
    bool _once = true;
};
