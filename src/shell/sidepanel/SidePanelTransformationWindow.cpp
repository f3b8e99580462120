/*
 * Applies the activity flags to the columns, then places the upper left one between two marker
 * objects.
 */
#include "shell/sidepanel/SidePanelTransformationWindow.h"

#include "shell/sidepanel/SidePanelTransformationController.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(SidePanelScrollView);
REGISTER_COMPONENT(SidePanelTransformationWindow);

void SidePanelScrollView::Render() {
    using KilnUiExtensions::TrySetActive;
    // Each flag is tested by itself: an activity of 10 (2 | 8) shows just the two upper columns.
    TrySetActive(_panelRightTop, State.Activity & PanelActivity::RightTop);
    TrySetActive(_panelRightBot, State.Activity & PanelActivity::RightBot);
    TrySetActive(_panelLeftTop, State.Activity & PanelActivity::LeftTop);
    TrySetActive(_panelLeftBot, State.Activity & PanelActivity::LeftBot);
    TrySetActive(_panelBuildSection, State.Activity & PanelActivity::BuildSection);

    const SceneObject& base = State.BoardGameSection ? *_leftPanelBoardGamePos : *_nonBuildLeftPosition;
    // A `Village` of 0 gives the base marker's place, 0.25 a quarter of the way to the building
    // marker; values outside 0 to 1 overshoot.
    if (_panelLeftTop)
        _panelLeftTop->SetScreenPosition(LerpUnclamped(base.ScreenPosition(), _buildLeftPosition->ScreenPosition(),
                                                       static_cast<float>(State.State.Village)));
}
