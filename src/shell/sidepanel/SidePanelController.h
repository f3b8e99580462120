#pragma once

#include "shell/sidepanel/SidePanelWindow.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;
class MainMechanicService;
class SideBadges;
class UiOrchestrator;

/// The side panel: it shows the badges that the features add to `SideBadges`, and steps aside during an attack or a
/// raid.
class SidePanelController final : public WiredController<SidePanelViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SidePanel; }
    void Initialize() override;
    void OnUpdate() override;
    // TODO(playroom): FreezeBoardGameBadge; CanAutomate and Automate press the board game's badge from a Spinner share
    // of 0.99, with rolls, while that event is active and not locked

    /// Refreshes every badge.
    void UpdateAllStates();
    /// The same, with every event badge's progress starting afresh.
    void ReinitializeEventProgress();
    /// The width of a part of a badge, found by its path under the badges, or 0 while none shows.
    float PartWidth(std::string_view path) const;

private:
    void OnWindowBound() override;
    void BindBadges();
    void HandOver(OffenseType offense, TournamentActionType type, bool begins);
    bool InBoardGameGroup() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<SideBadges> _badges;

    bool _initialized = false;
};
