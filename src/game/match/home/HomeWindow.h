/*
 * Declares the home window with its four child views, and the state that HomeController fills for
 * them, one part for each view.
 */
#pragma once

#include "game/match/home/AltPlayButtonView.h"
#include "ui/widgets/NotificationViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class HomeController;

/* The parts are created with the struct, so none starts out null, and a copy of the struct shares
   them with the original. */
struct HomeViewData {
    std::shared_ptr<AltPlayButtonViewData> PlayButton = std::make_shared<AltPlayButtonViewData>();
    std::shared_ptr<BubbleNotificationViewData> BuildNotification =
        std::make_shared<BubbleNotificationViewData>("", true);
    /* Starts disabled; HomeController::ShowLevel shows it from level 2 on. */
    std::shared_ptr<ObjectViewData> ToBuildButton = std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true});
    std::shared_ptr<ObjectViewData> ComingSoonPanel =
        std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true});
};

class HomeBuildButtonView : public EmptyObjectView {};

class HomeWindow : public WiredWindow<HomeController, HomeViewData> {
    void SetState(const ViewData& state) override;

    Child<AltPlayButtonView> _playButton;
    Child<BubbleNotificationView> _buildNotification;
    Child<HomeBuildButtonView> _toBuildButton;
    Child<EmptyObjectView> _comingSoonPanel{"ComingSoon"};
};
