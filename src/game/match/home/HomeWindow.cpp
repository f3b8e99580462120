/*
 * Hands each part of the home state to the child view that draws it, and keeps no copy itself.
 */
#include "game/match/home/HomeWindow.h"

#include "game/match/home/HomeController.h"

REGISTER_COMPONENT(HomeBuildButtonView);
REGISTER_COMPONENT(HomeWindow);

void HomeWindow::SetState(const ViewData& state) {
    _playButton->SetState(state.PlayButton);
    _buildNotification->SetState(state.BuildNotification);
    _toBuildButton->SetState(state.ToBuildButton);
    _comingSoonPanel->SetState(state.ComingSoonPanel);
}
