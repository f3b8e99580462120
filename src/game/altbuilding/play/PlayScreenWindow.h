#pragma once

#include "events/festival/FestivalViews.h"
#include "game/altbuilding/scenes/AltBuildingAssetLoadingView.h"
#include "game/altbuilding/scenes/AltSceneViews.h"
#include "game/match/home/AltPlayButtonView.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/NotificationViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

struct PlayScreenViewData {
    SharedViewData<AltPlayButtonViewData> PlayButton;
    SimpleUiButtonViewData TasksButton;
    /// What waits in the tasks: how many the stars pay for, or "!" for tasks not seen yet.
    SharedViewData<BubbleNotificationViewData> TasksBadge{"", true};
    SharedViewData<AltLocationSceneViewData> LocationSection;
    SharedViewData<::AltBuildingAssetLoadingViewData> AltBuildingAssetLoadingViewData;
    /// Takes the play button's place once every level is beaten.
    std::shared_ptr<ObjectViewData> ComingSoonPanel =
        std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true});
    /// The event that shows progress, beside the play button; hidden while no event runs.
    SpinnerSimpleEventPanelViewData SpinnerSimpleEventData;
    SpinnerTieredEventPanelViewData SpinnerTieredEventData{.TieredEventData =
                                                               std::make_shared<TieredEventPanelAnimationViewData>()};
    FestivalExtraRewardPanelViewData FestivalExtraRewardData{.Disabled = true};
};

class Templates;

class PlayScreenWindow final : public WiredWindow<class PlayScreenController, PlayScreenViewData>, public IIsFocused {
public:
    /// The length of the tiered event bar, along which its rewards stand; 0 until the bar is first shown.
    float EventProgressWidth() const { return _eventPanels.ProgressWidth(); }
    /// Only the event panels, which follow their events every frame; the rest of the screen changes by its signals.
    void SetEventPanels(const ViewData& state);

private:
    void SetState(const ViewData& state) override;

    Child<AltLocationSceneView> _location;
    Child<AltBuildingAssetLoadingView> _loading;
    Child<AltPlayButtonView> _playButton;
    Child<SimpleUiButton> _tasksButton{"OpenTasks"};
    Child<BubbleNotificationView> _tasksBadge{"TasksBadge"};
    Child<EmptyObjectView> _comingSoonPanel{"ComingSoon"};

    // The event panels are made only once an event shows progress, which the shipped game never does.
    Child<SceneObject> _simpleEventSlot{"SimpleEventSlot"};
    Child<SceneObject> _tieredEventSlot{"TieredEventSlot"};
    Child<SceneObject> _festivalExtraRewardsSlot{"FestivalExtraRewardsSlot"};
    MechanicEventPanels _eventPanels;
    Inject<Templates> _templates;
};
