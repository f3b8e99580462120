#pragma once

#include "events/festival/FestivalViews.h"
#include "ui/windows/WiredWindow.h"

class Templates;

/// The festival window. It makes the festival's theme from its template on the first state, and keeps it.
///
///     <Object window="SunnyDaysEventWindow" tiered-width="720"> with an object "Theme" to put it in
class SunnyDaysEventWindow final : public WiredWindow<class SunnyDaysEventController, SunnyDaysEventViewData> {
public:
    /// The length of the tiered bar, along which its rewards stand.
    float TieredBarWidth = 720;

    void SetState(const ViewData& state) override;

private:
    void Configure(const Markup& markup) override;

    Child<SceneObject> _targetParent{"Theme"};
    Ref<SunnyDaysVisualsView> _themeVisualsView;
    Inject<Templates> _templates;
    bool _themeChosen = false;
};
