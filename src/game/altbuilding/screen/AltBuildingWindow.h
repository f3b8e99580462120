/*
 * Defines the records that make up the building screen and the window that shows them. The
 * controller owns an AltBuildingViewData, changes the records in it and signals each change, while
 * the window's children hold on to the same records and redraw. The scenes are the exception:
 * their record is replaced with each chapter, so it is handed over again each time.
 */
#pragma once

#include "competition/leaderboards/LeaderboardBadgeView.h"
#include "game/altbuilding/fame/windows/FameBadgeView.h"
#include "game/altbuilding/scenes/AltBuildingAssetLoadingView.h"
#include "game/altbuilding/scenes/AltSceneSelector.h"
#include "game/altbuilding/screen/AltBuildingZoomView.h"
#include "game/altbuilding/screen/AltTaskButtonView.h"
#include "game/altbuilding/screen/DecorationChooserView.h"
#include "game/altbuilding/tasks/ChapterProgressViews.h"
#include "game/match/home/AltPlayButtonView.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

#include <array>

class AltBuildingController;

struct AltBuildingViewData {
    // Null until the controller's SetViewData has run for the first time; code that reads the
    // selected tab has to wait for that.
    std::shared_ptr<AltSceneSelectorViewData> Scenes;
    SharedViewData<AltTaskButtonViewData> TasksButton;
    SharedViewData<AltPlayButtonViewData> PlayButton;
    SharedViewData<ButtonWithNotificationViewData> ChaptersButton;
    /// In the order of `AltBuildingTab::All`.
    std::array<SharedViewData<TabSelectionButtonViewData>, 3> TabButtonData;
    SharedViewData<AltBuildingZoomViewData> ZoomData;
    // Its `Disabled` flag also tells the controller whether a decoration is being chosen, and the
    // window what the bot should press.
    SharedViewData<DecorationChooserViewData> DecorationChooser;
    SharedViewData<BubbleNotificationViewData> LocationNotificationData{"", true};
    SharedViewData<BubbleNotificationViewData> ActorRoomNotificationData{"", true};
    // The member bears the name of its type, so the leading `::` is needed to reach the type.
    SharedViewData<::AltBuildingAssetLoadingViewData> AltBuildingAssetLoadingViewData;
    SharedViewData<BubbleNotificationViewData> MenuNotification{"", true};
    SimpleUiButtonViewData MenuButton;
    SharedViewData<ObjectViewData> EmptyMenuButton;
    SharedViewData<ObjectViewData> ComingSoonPanel;
    SharedViewData<ChapterPopoutProgressViewData> RewardProgressBarViewData;
    // Disabled by the controller when the HUD state does not show the header.
    SharedViewData<CanvasViewData> DecorCanvasView;
    /// The bar of tabs.
    SharedViewData<ObjectViewData> FooterView;
    SharedViewData<FameBadgeViewData> FameBadgeData;
    SharedViewData<LeaderboardBadgeViewData> LeaderboardBadgeData;
};

class AdButtonView;

class AltBuildingWindow final : public WiredWindow<AltBuildingController, AltBuildingViewData>, public IIsFocused {
public:
    /// After the first call only `Scenes` is handed over; the other records announce their own changes.
    void SetState(const ViewData& state) override;

    /// Null if the room on show has no such clip.
    ClipPtr CanPlayLocationAnimation(const DecorAnimationAddress& address) const;
    // Does nothing if no room is selected. The clip is meant to come from CanPlayLocationAnimation
    // for the same address.
    void PlayLocationAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const;
    /// What the bot presses to get on with a task or, once they are `finished`, with the next chapter.
    SceneObject& GetActionTarget(bool finished) const;
    AdButtonView& AdView() const { return *_adView; }

private:
    Inject<Random> _random;
    Child<AltSceneSelector> _scenes;
    Child<AltTaskButtonView> _tasksButton;
    Child<AltPlayButtonView> _playButton;
    Child<ButtonWithNotificationView> _chaptersButton;
    // These three have the same type, so the names tell them apart; the same goes for the badges
    // and plain objects below.
    Child<TabSelectionButton> _mainTab{"MainTab"};
    Child<TabSelectionButton> _characterTab{"CharacterTab"};
    Child<TabSelectionButton> _locationTab{"LocationTab"};
    Child<AltBuildingZoomView> _zoom;
    Child<DecorationChooserView> _decorationChooser;
    Child<BubbleNotificationView> _locationNotification{"LocationBadge"};
    Child<BubbleNotificationView> _actorRoomNotification{"CharacterBadge"};
    Child<AltBuildingAssetLoadingView> _assetLoading;
    Child<ObjectNotificationView> _menuNotification{"BuildingMenuBadge"};
    Child<FameBadgeView> _fameBadge{"FameBadge"};
    Child<LeaderboardBadgeView> _leaderboardBadge{"LeaderboardBadge"};
    Child<SimpleUiButton> _menuButton{"BuildingMenu"};
    Child<EmptyObjectView> _emptyMenuButton{"MenuHolder"};
    Child<EmptyObjectView> _comingSoonPanel{"ComingSoon"};
    Child<ChapterPopoutProgressView> _rewardProgressBar;
    Child<CanvasView> _decorCanvas{"DecorButtons"};
    Child<EmptyObjectView> _footer{"BuildingTabs"};
    Child<AdButtonView> _adView{"AdButton"};
    // Set by the first SetState and never reset, so a window takes its lasting records from one
    // view data only.
    bool _stateSet = false;
};
