#pragma once

#include "shell/sidepanel/SidePanelWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class MainMechanicService;
class SideBadges;
class UiOrchestrator;

/// The side panel: it shows the badges that the features add to `SideBadges`, and steps aside while a feature's screen
/// takes the main screen's place.
class SidePanelController final : public WiredController<SidePanelViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SidePanel; }
    void Initialize() override;
    void OnUpdate() override;
    /// The bot presses a badge that asks for it.
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    /// Refreshes every badge.
    void UpdateAllStates();
    /// The same, with every event badge's progress starting afresh.
    void ReinitializeEventProgress();
    /// The width of a part of a badge, found by its path under the badges, or 0 while none shows.
    float PartWidth(std::string_view path) const;

private:
    void OnWindowBound() override;
    void BindBadges();
    void StepAside(bool aside);
    SceneObject* AutomationTarget() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<SideBadges> _badges;

    bool _initialized = false;
};
