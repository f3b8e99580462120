#pragma once

#include "shell/sidepanel/SidePanelTransformationWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;

/// Decides which columns of the side panel show. It knows none of their badges.
class SidePanelTransformationController final : public WiredController<SidePanelTransformationViewData>,
                                                public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    void Initialize() override;

    /// True takes the upper right column away.
    void SetPyramidBadges(bool state);
    /// For the debug panel.
    void ToggleBadgesPressed();

private:
    void OnWindowBound() override { SetState(_viewData); }
    void UpdateSidePanelVisibility();
    int Activity() const;

    Inject<SectionsState> _sectionsState;
    Inject<ConfigManifestService> _configManifestService;
    bool _disableBadgesDebug = false;
    bool _pyramidActive = false;
    bool _hideUi = false;
    SidePanelTransformationViewData _viewData;
};
