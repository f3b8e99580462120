#pragma once

#include "events/festival/FestivalViewData.h"
#include "ui/views/UIGroupView.h"

class Image;
class KilnStoreView;
class Label;
class UniversalAssetCache;
class UniversalBundleView;

class FestivalPointsPanelGroup final : public UIGroupView<SunnyDaysPointsPanelViewData> {};

/// A festival's theme with its art drawn into the template: subtitle, timer, bar, points and the "GOT IT" button. A
/// normal festival shows the festival icon on the images of "LocalIcon" and the objects "LocalIconObject"; an
/// alternative one the objects "IconObject".
///
///     `SimpleUiButton` "GotIt", `TieredProgressBarView` "Progress", `SimpleUiText`s "SubTitle" and "Timer",
///     `FestivalPointsPanelGroup` "Points"; any number of "LocalIcon", "LocalIconObject" and "IconObject"
class SunnyDaysVisualsView : public UIView<SunnyDaysVisualsViewData> {
public:
    static constexpr const char* FestivalIconSheet = "LoadedSprites/Symbol_Festival_Icon";

    void SetState(const ViewData& state) override;

protected:
    void Awake() override;
    void Render() override;

private:
    Child<SimpleUiButton> _button{"GotIt"};
    Child<TieredProgressBarView> _progressBar{"Progress"};
    Child<SimpleUiText> _subTitle{"SubTitle"};
    Child<SimpleUiText> _timer{"Timer"};
    Child<FestivalPointsPanelGroup> _festivalPoints{"Points"};
    std::vector<Ref<Image>> _localIcon;
    std::vector<Ref<SceneObject>> _localIconObject;
    std::vector<Ref<SceneObject>> _iconObject;
};

/// The same theme with the festival's art downloaded by its type: the main art, and the title in the player's
/// language where the theme has room for it.
///
///     a `KilnStoreView` "MainVisuals", and optionally one "LocalizedVisuals"
class FestivalVisualsView final : public SunnyDaysVisualsView {
public:
    void SetState(const ViewData& state) override;

private:
    Child<KilnStoreView> _mainVisuals{"MainVisuals"};
    OptionalChild<KilnStoreView> _localizedVisuals{"LocalizedVisuals"};
    TlEventType _previous = TlEventType::None;
};

/// The same theme with the festival's art from its universal bundle, "event_" and its type's number.
///
///     a `UniversalBundleView` "MainVisuals", and optionally a `KilnStoreView` "LocalizedVisuals"
class UniversalFestivalVisualsView final : public SunnyDaysVisualsView {
public:
    void SetState(const ViewData& state) override;

private:
    Child<UniversalBundleView> _mainVisuals{"MainVisuals"};
    OptionalChild<KilnStoreView> _localizedVisuals{"LocalizedVisuals"};
    TlEventType _previous = TlEventType::None;
};

/// One source of points: its title and its points, with the festival's symbol for an alternative festival, on the
/// reels that show how many symbols it takes.
///
///     `Label`s "Title" and "Points", the objects "DefaultIcon" and "TitleObject", and a
///     `FestivalReelVisualizationView` "Reels"
class SunnyDaysPointsPanel final : public UIView<SunnyDaysPointsPanelViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<SceneObject> _titleObject{"TitleObject"};
    Child<Label> _points{"Points"};
    Child<SceneObject> _defaultIconObject{"DefaultIcon"};
    Child<class FestivalReelVisualizationView> _festivalReelVisuals{"Reels"};
};

/// Reels with one, two or three of the festival's symbols, from its bundle when there is one and otherwise from its
/// object storage.
///
///     the objects "Icon1", "Icon2" and "Icon3", a `Label` "Title", a `KilnStoreView` "Store" and a
///     `UniversalBundleView` "Bundle"
class FestivalReelVisualizationView final : public UIView<FestivalReelVisualizationViewData> {
    void Awake() override;
    void Render() override;

    std::vector<Ref<SceneObject>> _icons;
    Child<Label> _title{"Title"};
    OptionalChild<KilnStoreView> _storeView{"Store"};
    Child<UniversalBundleView> _bundleView{"Bundle"};
    Inject<UniversalAssetCache> _universalAssetCache;
    TlEventType _previous = TlEventType::None;
};

/// The festival's extra rewards for one, two or three rewards, each layout with its own timer.
///
///     "Single" (with an `EventPanelCustomRewardView` "SingleReward" and a `Label` "Timer1"), "Duo" (an
///     `EventPanelCustomRewardGroup` "DuoRewards" and "Timer2") and "Three" ("ThreeRewards" and "Timer3")
class FestivalExtraRewardPanelView final : public UIView<FestivalExtraRewardPanelViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<EventPanelCustomRewardView> _singleReward{"SingleReward"};
    Child<SceneObject> _singleRewardObject{"Single"};
    Child<Label> _timerText1{"Timer1"};
    Child<EventPanelCustomRewardGroup> _duoReward{"DuoRewards"};
    Child<SceneObject> _duoRewardObject{"Duo"};
    Child<Label> _timerText2{"Timer2"};
    Child<EventPanelCustomRewardGroup> _threeReward{"ThreeRewards"};
    Child<SceneObject> _threeRewardObject{"Three"};
    Child<Label> _timerText3{"Timer3"};
};
