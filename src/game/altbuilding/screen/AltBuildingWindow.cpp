/*
 * Passes the controller's records to the child views and answers its questions about what is on
 * show. The views keep the records from the first call, so later changes travel through the shared
 * records and not through SetState. Clips are looked up and played in whichever room the scene
 * selector has selected.
 */
#include "game/altbuilding/screen/AltBuildingWindow.h"

#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"

REGISTER_COMPONENT(AltBuildingWindow);

void AltBuildingWindow::SetState(const ViewData& state) {
    _scenes->SetState(state.Scenes);
    // The exchange lets the first call through and stops each later one. The scenes stand above it
    // because the controller creates a new scene record for every chapter.
    if (std::exchange(_stateSet, true))
        return;
    _tasksButton->SetState(state.TasksButton);
    _playButton->SetState(state.PlayButton);
    _chaptersButton->SetState(state.ChaptersButton);
    _mainTab->SetState(state.TabButtonData[0]);
    _characterTab->SetState(state.TabButtonData[1]);
    _locationTab->SetState(state.TabButtonData[2]);
    _zoom->SetState(state.ZoomData);
    _decorationChooser->SetState(state.DecorationChooser);
    _locationNotification->SetState(state.LocationNotificationData);
    _actorRoomNotification->SetState(state.ActorRoomNotificationData);
    _assetLoading->SetState(state.AltBuildingAssetLoadingViewData);
    _menuNotification->SetState(state.MenuNotification);
    _fameBadge->SetState(state.FameBadgeData);
    _leaderboardBadge->SetState(state.LeaderboardBadgeData);
    _menuButton->SetState(state.MenuButton);
    _emptyMenuButton->SetState(state.EmptyMenuButton);
    _comingSoonPanel->SetState(state.ComingSoonPanel);
    _rewardProgressBar->SetState(state.RewardProgressBarViewData);
    _decorCanvas->SetState(state.DecorCanvasView);
    _footer->SetState(state.FooterView);
}

ClipPtr AltBuildingWindow::CanPlayLocationAnimation(const DecorAnimationAddress& address) const {
    // No room may be selected; that gives the same null as a missing clip, and
    // PlayLocationAnimation then does nothing.
    const auto* room = _scenes->SelectedRoom();
    return room ? room->CanPlayAnimation(address) : nullptr;
}

void AltBuildingWindow::PlayLocationAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const {
    if (const auto* room = _scenes->SelectedRoom())
        room->PlayAnimation(address, clip);
}

SceneObject& AltBuildingWindow::GetActionTarget(bool finished) const {
    if (finished)
        return _chaptersButton->Object();
    // An open chooser has to be dealt with first, so its next control takes the place of the tasks
    // button.
    return _decorationChooser->State->Disabled ? _tasksButton->Object() : _decorationChooser->NextControl(*_random);
}
