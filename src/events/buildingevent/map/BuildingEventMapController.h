/*
 * Declares the controller and window for the building event's map, which exchange one value
 * struct: the controller fills it and the window spreads it over its child views. The controller
 * keeps that struct as a member and exposes it read-only, next to the flags and times it carries
 * between updates. Services are injected and only forward-declared here, so code that calls them
 * must include their own headers.
 */
#pragma once

#include "engine/system/DateTime.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class AlertController;
class AsyncProcessor;
class BuildingEventService;
class EventQueue;
class EventService;
class IConditionalTutorial;
class Library;
class MainMechanicService;
class UiOrchestrator;
struct BuildingEventSettings;

// The whole screen as one value, so the window needs nothing from the services.
struct BuildingEventMapViewData {
    EventGrandRewardViewData GrandRewardData;
    std::vector<BuildingEventLocationViewData> LocationData;
    EventFreeRewardViewData FreeRewardButtonData;
    // The text is the event name of the button, as with the rules popup's buttons, so it has to
    // match the name a handler is bound to.
    SimpleUiButtonViewData ShedButtonData{"SHED CLICKED"};
    SimpleUiButtonViewData DealsButtonData{"DEALS CLICKED"};
    SimpleUiButtonViewData InfoButtonData{"INFO CLICKED"};
    SpecialRewardPanelViewData SpecialRewardPanel;
    KilnStoreViewData KilnStoreViewData;
    BuildingEventHeaderViewData HeaderData;

    // Compares member by member. A new field joins the comparison by itself, but its type needs an
    // equality operator or this one is deleted.
    bool operator==(const BuildingEventMapViewData&) const = default;
};

/// The building event's map: a marker for each location, the grand prize with the event's time left, the daily free
/// toolbox, the day's special toolbox, and the ways to the shed, the deals and the event's rules. A location opens
/// in place of the map.
class BuildingEventMapController final : public WiredController<BuildingEventMapViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventMap; }
    void Open(const std::any& parameters) override;
    // Returns a reference to the live state, so a caller that wants a snapshot must copy it.
    const BuildingEventMapViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void SetAllViewDatas();
    void SetLocations();
    void SetGrandReward();
    void SetFreeReward();
    void SetSpecialReward();
    void UpdateSpecialRewardTime();
    void UpdatePointer();
    void OnLocationClicked(const BuildingEventLocationViewData& location);
    void OnFreeGiftClicked();
    void CollectGrandReward();
    void ClaimSpecialReward();
    void CloseMap();

    Inject<BuildingEventService> _service;
    Inject<BuildingEventSettings> _settings;
    Inject<EventService> _events;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
    Inject<MainMechanicService> _mainMechanic;
    Inject<AlertController> _alerts;
    Inject<AsyncProcessor> _async;
    Inject<IConditionalTutorial> _tutorial;
    // The class keyword declares the type in place, which is why it is absent from the forward
    // declarations above.
    Inject<class PlayerCurrencyService> _currency;

    BuildingEventMapViewData _state;
    bool _openedFromPlayroom = false;
    bool _checkPopups = false;
    bool _checkDataOnce = true;
    DateTime _eventEndsIn;
    DateTime _specialRewardRefreshTime;
    // Starts at -1, which no count of seconds from zero upwards can equal.
    int64_t _lastSecond = -1;
    bool _subscribed = false;
};

class BuildingEventMapWindow final : public WiredWindow<BuildingEventMapController, BuildingEventMapViewData> {
    void SetState(const ViewData& state) override;

    Child<EventGrandRewardView> _grandReward{"GrandReward"};
    Child<BuildingEventLocationGroup> _locations{"Locations"};
    Child<EventFreeRewardView> _freeReward{"FreeReward"};
    Child<SimpleUiButton> _shed{"Buttons/Shed"};
    Child<SimpleUiButton> _deals{"Buttons/Deals"};
    Child<SimpleUiButton> _info{"Buttons/Info"};
    Child<SpecialRewardPanelView> _specialReward{"SpecialReward"};
    Child<BuildingEventHeaderView> _header{"Header"};
    Child<KilnStoreView> _store{"Field/Store"};
};
