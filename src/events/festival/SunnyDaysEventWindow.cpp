/*
 * Builds the theme for the first state's festival type, then hands the carnival part of each state
 * to it.
 */
#include "events/festival/SunnyDaysEventWindow.h"

#include "engine/base/Markup.h"
#include "engine/scene/Templates.h"
#include "events/festival/FestivalThemes.h"
#include "events/festival/SunnyDaysEventController.h"

REGISTER_COMPONENT(SunnyDaysEventWindow);

void SunnyDaysEventWindow::Configure(const Markup& markup) {
    markup.Read("tiered-width", TieredBarWidth);
}

void SunnyDaysEventWindow::SetState(const ViewData& state) {
    // The choice is marked as made before loading, so an empty path or a failed load is not tried
    // again and later states show nothing.
    if (!std::exchange(_themeChosen, true)) {
        const std::string_view path = FestivalThemeOf(state.Type).Template;
        if (!path.empty() && _templates->TryLoad(path)) {
            SceneObject& theme = _templates->Instantiate(path, *_targetParent);
            _themeVisualsView = theme.GetComponent<SunnyDaysVisualsView>();
            InitializeChildren();
        }
    }
    if (_themeVisualsView)
        _themeVisualsView->SetState(state.CarnivalData);
}
