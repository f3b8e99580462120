#pragma once

#include "assets/game/BuildingEventAssets.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/art/BuildingEventArtLoaders.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <string>
#include <vector>

class SpriteSheetResourceLoader;
class Animator;
class EventSimpleRewardGroup;
class Image;
class Label;
class SceneObject;

// The views of the building event's windows. Windows fill their records; the views show them, and their buttons
// raise the windows' events with the view's record.

/// The name of the event's picture of a supply in its sheet, for windows outside the event.
namespace BuildingEventPictures {
std::string Supply(int supply);
/// The event's own art of that theme.
KilnStoreViewData Event(int theme);
} // namespace BuildingEventPictures

// Pictures. Each view holds a reference to the picture that it shows, and gives it back when it shows another, is
// hidden or is unloaded; an answer that comes for a picture no longer wanted is ignored.

template <class TData, class TKey, class TAsset, class TCache>
class BuildingEventPictureView : public UIView<TData>, public ISpriteListener<TAsset, TKey> {
public:
    void SetState(const TData& state) override {
        UIView<TData>::SetState(state);
        SetAsset();
    }

    void OnRetrieved(const TAsset& asset, const TKey& key, CacheResult result) override {
        if (!result.Success)
            return;
        // A late answer for a picture that this no longer shows: its reference went back when it was cleared.
        if (!_previous || key != *_previous)
            return;
        Show(asset);
    }

    /// The key whose picture this holds, if any.
    const std::optional<TKey>& PreviousAsset() const { return _previous; }

protected:
    virtual TKey KeyOf(const TData& state) const = 0;
    virtual void Show(const TAsset& asset) = 0;
    virtual void Unshow() = 0;

    void Render() override {}
    void OnDisable() override { ClearAndReset(); }
    void DoUnload(IUIWindow&) override { ClearAndReset(); }

    void ClearAndReset() {
        Clear();
        this->State = {};
    }

    void Clear() {
        if (!_previous)
            return;
        Unshow();
        const TKey key = *std::exchange(_previous, std::nullopt);
        _cache->ReturnReference(key, this);
    }

    Inject<TCache> _cache;

private:
    void SetAsset() {
        const TKey key = KeyOf(this->State);
        if (_previous == key)
            return;
        Clear();
        _previous = key;
        _cache->RequestAsync(key, QueuePriority::High, this);
    }

    std::optional<TKey> _previous;
};

struct BuildingEventBackgroundViewData {
    BuildingEventBackground Background;

    bool operator==(const BuildingEventBackgroundViewData&) const = default;
};

/// The location's backdrop: its picture above, its ground below, both large and faint behind its buildings.
class BuildingEventBackgroundView final
    : public BuildingEventPictureView<BuildingEventBackgroundViewData, BuildingEventBackground,
                                      BuildingEventBackgroundAsset, BuildingEventBackgroundLoader> {
    BuildingEventBackground KeyOf(const ViewData& state) const override { return state.Background; }
    void Show(const BuildingEventBackgroundAsset& asset) override;
    void Unshow() override;

    Child<Image> _top{"Top"};
    Child<Image> _bottom{"Bottom"};
};

struct BuildingEventBuildingIconViewData {
    BuildingEventBuildingVisual Building;

    bool operator==(const BuildingEventBuildingIconViewData&) const = default;
    int GetHashCode() const { return Building.GetHashCode(); }
};

/// A building's picture in its location, grey while it stands unbuilt, with a spinner while it loads.
class BuildingEventBuildingIconView final
    : public BuildingEventPictureView<BuildingEventBuildingIconViewData, BuildingEventBuildingVisual,
                                      BuildingEventBuildingAsset, BuildingEventBuildingLoader> {
    BuildingEventBuildingVisual KeyOf(const ViewData& state) const override { return state.Building; }
    void Show(const BuildingEventBuildingAsset& asset) override;
    void Unshow() override;

    Child<Image> _icon{""};
    OptionalChild<SceneObject> _spinner{"Spinner"};
};

/// A building's picture in the info windows, at the level that they show.
class BuildingEvenBuildingUiView final
    : public BuildingEventPictureView<BuildingEventBuildingIconViewData, BuildingEventBuildingVisual, BuildingInfoAsset,
                                      BuildingEventBuildingInfoLoader> {
    BuildingEventBuildingVisual KeyOf(const ViewData& state) const override { return state.Building; }
    void Show(const BuildingInfoAsset& asset) override;
    void Unshow() override;

    Child<Image> _icon{""};
};

struct BuildingEventSupplyUiViewData {
    bool Disabled = false;
    BuildingEventSupply Supply;
    bool ReturnReferenceOnWindowClosing = false;

    bool operator==(const BuildingEventSupplyUiViewData&) const = default;
    int GetHashCode() const {
        return Hashing::OfFields(Disabled, Supply.GetHashCode(), ReturnReferenceOnWindowClosing);
    }
};

/// A supply's picture. One that its window gives back (`ReturnReferenceOnWindowClosing`) keeps it while hidden.
class BuildingEventSupplyUiView final
    : public BuildingEventPictureView<BuildingEventSupplyUiViewData, BuildingEventSupply, BuildingSupplyAsset,
                                      BuildingEventSupplyLoader> {
    BuildingEventSupply KeyOf(const ViewData& state) const override { return state.Supply; }
    void Show(const BuildingSupplyAsset& asset) override;
    void Unshow() override;
    void OnDisable() override;

    Child<Image> _icon{""};
};

// The map and the location.

struct BuildingEventLocationViewData {
    bool Disabled = false;
    BuildingEventLocationPosition LocationPosition;
    std::vector<EventSimpleRewardEntryViewData> LocationRewards;
    int LocationId = 0;
    bool Completed = false;
    bool Locked = false;
    std::string LocationName;
    KilnStoreViewData IconStoreViewData;
    KilnStoreViewData KilnStoreViewData;
    bool HasNotification = false;
    EmptyViewViewData Pointer{true};

    bool operator==(const BuildingEventLocationViewData&) const = default;
};

/// A location's marker on the map: "LOCATION CLICKED".
class BuildingEventLocationView final : public UIView<BuildingEventLocationViewData> {
    void Render() override;

    Child<Label> _name{"Name"};
    Child<Image> _icon{"Icon"};
    Child<KilnStoreView> _iconStore{"IconStore"};
    Child<KilnStoreView> _store{"Store"};
    Child<SceneObject> _lock{"Lock"};
    Child<SceneObject> _done{"Done"};
    Child<SceneObject> _notification{"Notification"};
    Child<SceneObject> _rays{"Rays"};
    Child<SceneObject> _pointer{"Pointer"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
    Child<SceneObject> _topUnlocked{"TopUnlocked"};
    Child<SceneObject> _topLocked{"TopLocked"};
    Child<SceneObject> _rewardLocked{"RewardLocked"};
};

class BuildingEventLocationGroup final : public UIGroupView<BuildingEventLocationViewData> {};

struct BuildingEventBuildingViewData {
    bool Disabled = false;
    std::vector<EventSimpleRewardEntryViewData> LocationRewards;
    BuildingEventBuildingData BuildingData;
    BuildingEventBuildingPosition BuildingPosition;
    BuildingEventRewardPosition RewardPosition;
    SimpleUiTextViewData NotificationData;
    bool CanBuild = false;
    std::string BuildingName;
    BuildingEventBuildingVisual Building;
    bool IsBuilt = false;
    EmptyViewViewData Pointer{true};

    bool operator==(const BuildingEventBuildingViewData&) const = default;
};

/// A building in its location: "BUILDING CLICKED".
class BuildingEventBuildingView final : public UIView<BuildingEventBuildingViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<BuildingEventBuildingIconView> _icon{"Icon"};
    Child<Label> _name{"Name"};
    Child<SimpleUiText> _notification{"Notification"};
    Child<SceneObject> _canBuild{"Build/Green"};
    Child<SceneObject> _cannotBuild{"Build/Grey"};
    Child<SceneObject> _built{"Built"};
    Child<SceneObject> _notBuilt{"Build"};
    Child<SceneObject> _pointer{"Pointer"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
    Child<Animator> _animator{""};
};

class BuildingEventBuildingGroup final : public UIGroupView<BuildingEventBuildingViewData> {};

struct EventGrandRewardViewData {
    std::string Title;
    std::vector<EventSimpleRewardEntryViewData> Rewards;
    float ProgressAmount = 0;
    std::string ProgressTitle;
    bool Collectable = false;
    KilnStoreViewData KilnStoreViewData;
    bool LastLevelCompleted = false;
    SimpleUiTextViewData TimeLeftData;
    bool Disabled = false;

    bool operator==(const EventGrandRewardViewData&) const = default;
};

/// The grand or the location reward: its prizes, progress and collect button ("COLLECT_GRAND_REWARD").
class EventGrandRewardView final : public UIView<EventGrandRewardViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<SceneObject> _completed{"Completed"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
    Child<Image> _fill{"Progress/Bar/Track/Fill"};
    Child<Label> _progress{"Progress/Bar/Track/Value"};
    Child<SceneObject> _collect{"Collect"};
    Child<SimpleUiText> _timer{"Timer"};
    Child<KilnStoreView> _store{"Store"};
    Child<SceneObject> _overlay{"Overlay"};
};

struct EventFreeRewardViewData {
    std::string Timer;
    bool CanClaim = false;
    bool Disabled = false;

    bool operator==(const EventFreeRewardViewData&) const = default;
};

/// The daily free toolbox: "FREE GIFT CLICKED".
class EventFreeRewardView final : public UIView<EventFreeRewardViewData> {
    void Render() override;

    Child<Label> _timer{"Timer"};
    Child<SceneObject> _claimable{"Claimable"};
    Child<SceneObject> _waiting{"Waiting"};
    Child<Animator> _animator{""};
    bool _animating = false;
};

struct SpecialRewardPanelViewData {
    float ProgressAmount = 0;
    std::string ProgressText;
    std::string GoalText;
    bool Completed = false;
    bool Finished = false;
    std::string TimeLeft;
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const SpecialRewardPanelViewData&) const = default;
};

/// The toolbox that the day's goals earn: "SPECIAL_REWARD_CLAIM".
class SpecialRewardPanelView final : public UIView<SpecialRewardPanelViewData> {
    void Render() override;

    Child<SceneObject> _inProgress{"InProgress"};
    Child<SceneObject> _completed{"Claim"};
    Child<SceneObject> _done{"Done"};
    Child<Image> _fill{"InProgress/Bar/Track/Fill"};
    Child<Label> _progress{"InProgress/Bar/Track/Value"};
    Child<Label> _goal{"Goal"};
    Child<Label> _timeLeft{"TimeLeft"};
    Child<KilnStoreView> _store{"Store"};
};

struct SpecialRewardItemViewData : ObjectViewData {
    SpritePtr Icon;
    std::string Amount;
};

/// One prize of the special reward, its picture and amount. No window shows the prizes one by one yet.
class SpecialRewardItem final : public ObjectUIView<SpecialRewardItemViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

class SpecialRewardItemGroup final : public UIGroupView<std::shared_ptr<SpecialRewardItemViewData>> {};

struct BuildingEventHeaderViewData {
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventHeaderViewData&) const = default;
};

/// The event's own picture over a window.
class BuildingEventHeaderView final : public UIView<BuildingEventHeaderViewData> {
    void Render() override;

    Child<KilnStoreView> _store{"Store"};
};

// Supplies.

struct SupplyRarityViewData {
    SpriteSheetAddress RarityIcon;
    int NumToShow = 0;
    bool Disabled = false;

    bool operator==(const SupplyRarityViewData&) const = default;
};

/// One star for a common supply, five for a legendary one.
class SupplyRarityView final : public UIView<SupplyRarityViewData> {
    void Render() override;

    Inject<SpriteSheetResourceLoader> _sprites;
};
