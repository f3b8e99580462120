#pragma once

#include "assets/game/HashedAssetKey.h"
#include "engine/async/Async.h"
#include "engine/system/DateTime.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/anim/UnitBuild.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

#include <memory>

class AsyncProcessor;
class AnonymousResourceLoader;
class BuildingEventService;
class Canvas;
class KilnObjectStorageReferenceHolder;
class EventService;
class IConditionalTutorial;
class Library;
class PlayerCurrencyService;
class UiOrchestrator;

struct BuildingEventUnitAnimationViewData {
    bool Disabled = false;
    /// Raised for every build, so that the same building builds again.
    int Index = 0;
    std::vector<BuildAnimationRequest> Requests;

    bool operator==(const BuildingEventUnitAnimationViewData&) const = default;
};

/// Plays the construction over each building that was just built, one pooled effect per building, copied from its
/// part "BuildTemplate"; each effect tells the request's listener when it has ended, also when it was cut off.
class BuildingEventUnitAnimationView final : public UIView<BuildingEventUnitAnimationViewData> {
    void Render() override;

    Child<UnitBuild> _template{"BuildTemplate"};
    std::vector<Ref<UnitBuild>> _units;
};

struct BuildingEventLocationWindowViewData {
    EventGrandRewardViewData GrandRewardData;
    std::vector<BuildingEventBuildingViewData> BuildingData;
    BuildingEventBackgroundViewData BackgroundData;
    EventFreeRewardViewData FreeRewardButtonData;
    SimpleUiButtonViewData ShedButtonData{"SHED CLICKED"};
    SimpleUiButtonViewData DealsButtonData{"DEALS CLICKED"};
    SimpleUiButtonViewData InfoButtonData{"INFO CLICKED"};
    BuildingEventUnitAnimationViewData BuildData;
    BuildingEventHeaderViewData HeaderData;
    int LocationID = 0;
    int Theme = 0;

    bool operator==(const BuildingEventLocationWindowViewData&) const = default;
};

/// One location: its buildings on its backdrop, each with its reward and what it can do, the location's reward with
/// its progress, the daily free toolbox and the ways to the shed, the deals and the rules. A building that was just
/// built plays its construction here before its reward shows.
class BuildingEventLocationController final : public WiredController<BuildingEventLocationWindowViewData>,
                                              public IBuildAnimationFinished {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventLocation; }
    void Open(const std::any& parameters) override;
    void AnimationFinished(int unitIndex) override;
    const BuildingEventLocationWindowViewData& State() const { return _state; }
    bool BuildingInProgress() const { return _buildingInProgress; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void SetAllViewDatas();
    void SetLocationReward();
    void SetBuildings();
    void SetFreeReward();
    void UpdatePointer();
    void OnBuildingUpgraded(const BuildingEventBuildingUpgradedSignal& signal);
    void OnBuildingClicked(const BuildingEventBuildingViewData& building);
    void CollectLocationReward();
    /// The handlers that a running build holds off.
    void Unless(void (BuildingEventLocationController::*action)());
    void BackToMap();

    Inject<BuildingEventService> _service;
    Inject<BuildingEventSettings> _settings;
    Inject<EventService> _events;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<PlayerCurrencyService> _currency;
    Inject<AsyncProcessor> _async;
    Inject<IConditionalTutorial> _tutorial;

    std::shared_ptr<BuildingEventLocationData> _locationData;
    BuildingEventLocationWindowViewData _state;
    DateTime EventEndsIn;
    bool _buildingInProgress = false;
    BuildingEventBuildingData _buildingToRedeem;
    int64_t _lastSecond = -1;
    bool _subscribed = false;
};

/// The location awaited by the loading screen.
struct BuildingEventLocationKey {
    int LocationId = 0;
    int Theme = 0;

    bool operator==(const BuildingEventLocationKey&) const = default;
};

class BuildingEventLocationWindow final
    : public WiredWindow<BuildingEventLocationController, BuildingEventLocationWindowViewData> {
public:
    /// While set, the location shows its loading screen until its pictures are at hand.
    void SetCanShowLoadingAnimation(bool canShow) { CanShowLoading = canShow; }
    bool ShowsLoading() const;

    BuildingEventLocationKey CurrentLocation;
    bool CanShowLoading = false;

private:
    void SetState(const ViewData& state) override;
    void Update() override;
    bool AssetsLoaded(int location, int theme);
    void ShowVillage(bool shown);

    Inject<AnonymousResourceLoader> _anonLoader;
    Inject<KilnObjectStorageReferenceHolder> _holder;
    Child<Canvas> _loading{"Stage/Loading"};
    Child<Canvas> _village{"Stage/Village"};
    std::vector<HashedAssetKey> _keys;

    Child<EventGrandRewardView> _grandReward{"GrandReward"};
    Child<BuildingEventBuildingGroup> _buildings{"Village/Buildings"};
    Child<BuildingEventBackgroundView> _background{"Village/Background"};
    Child<EventFreeRewardView> _freeReward{"FreeReward"};
    Child<SimpleUiButton> _shed{"Buttons/Shed"};
    Child<SimpleUiButton> _deals{"Buttons/Deals"};
    Child<SimpleUiButton> _info{"Buttons/Info"};
    Child<BuildingEventUnitAnimationView> _build{"Village/Build"};
    Child<BuildingEventHeaderView> _header{"Header"};
};
