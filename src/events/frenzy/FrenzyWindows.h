#pragma once

#include "events/core/views/InfoPopupView.h"
#include "events/frenzy/FrenzyViews.h"
#include "ui/windows/WiredWindow.h"

class CanvasReference;

struct PelicanPostWindowViewData : FrenzyWindowData {
    /// The item template.
    std::string Path;
};

struct AirplanesEventWindowViewData : FrenzyWindowData {
    /// One for each airplane, in the same order.
    std::vector<AirplanesEventWarningViewData> WarningData;
    std::string Path;
    std::string WarningPath;
    AirplanesClickItemViewData ClickItemData;
};

struct AirBalloonsWindowViewData : FrenzyWindowData {
    std::string Path;
    /// The tier message of a new wave.
    InfoPopupViewData InfoPopupData{.Disabled = true};
};

/// The pelicans fly across the main screen with the post.
class PelicanPostWindow final : public WiredWindow<class PelicanPostController, PelicanPostWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<FrenzyItemViewGroup> _items{"Items"};
};

/// The airplanes, their warnings and the feedback of a touch.
class AirplanesEventWindow final : public WiredWindow<class AirplanesEventController, AirplanesEventWindowViewData> {
    void SetState(const ViewData& state) override;
    /// The track lies along the five sections, wherever they have scrolled to.
    void Update() override;

    Child<FrenzyItemViewGroup> _items{"Items"};
    Child<AirplanesEventWarningViewGroup> _warnings{"Warnings"};
    Child<AirplanesClickItemView> _click{"ClickFeedback"};
    Child<SceneObject> _track{"Track"};
    Inject<CanvasReference> _canvas;
    Ref<SceneObject> _sections;
};

/// The balloons rise up the main screen, and a message names the tier of each wave.
class AirBalloonsWindow final : public WiredWindow<class AirBalloonsController, AirBalloonsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<FrenzyItemViewGroup> _items{"Items"};
    Child<InfoPopupView> _infoPopup{"InfoPopup"};
};
