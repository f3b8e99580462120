/*
 * Defines the data that SectionController fills and the window that passes it to its views. The
 * scroll data is copied and compared by value, while the shared records are changed in place.
 */
#pragma once

#include "shell/sections/SectionScrollView.h"
#include "shell/sections/SectionView.h"
#include "ui/layout/SizingViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class SectionController;

struct SectionWindowViewData {
    ::SectionScrollViewData SectionScrollViewData;
    // Made together with the data, so the controller can write to it before any window is bound.
    std::shared_ptr<SectionActivationViewData> SectionViewData = std::make_shared<SectionActivationViewData>();
    std::shared_ptr<ContentSizeAdjusterViewData> SizeAdjuster = std::make_shared<ContentSizeAdjusterViewData>();
    bool Refresh = false;
    std::shared_ptr<CanvasViewData> HudCanvasData = std::make_shared<CanvasViewData>();
};

/// The main screen: five sections side by side, and the HUD over them.
class SectionWindow final : public WiredWindow<SectionController, SectionWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SectionScrollView> _sectionScrollView;
    // SectionController::Content looks for the same object name, so the two must change together.
    Child<SectionActivationView> _sections{"Content"};
    Child<CanvasView> _hudCanvas{"Hud"};
};
