/*
 * Declares the building info window: plain view data structs, the views that draw them, and the
 * controller that fills them. The controller keeps one BuildingEventBuildingInfoViewData, whose
 * nested parts match the window's children, and passes it on as a whole after each refresh. Clicks
 * travel the other way as event names, which the controller binds when the window is bound.
 */
#pragma once

#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class AlertController;
class BuildingEventService;
class EventQueue;
class IConditionalTutorial;
class Library;
class PlayerCurrencyService;
class ScrollView;
class SonderTelemetryService;
class UiOrchestrator;

struct BuildingInfoViewData {
    std::string Title;
    std::vector<EventSimpleRewardEntryViewData> Rewards;
    BuildingEventBuildingVisual Building;
    bool Disabled = false;

    // The defaulted comparison covers every field, so a field added later takes part without
    // further work; its type needs an operator== too.
    bool operator==(const BuildingInfoViewData&) const = default;
};

/// A building's picture, name and reward.
class BuildingInfoView final : public UIView<BuildingInfoViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    // Left empty because OnSettingState already hands over all that this view shows.
    void Render() override {}

    Child<Label> _title{"Name"};
    Child<BuildingEvenBuildingUiView> _picture{"Picture"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
};

struct BuildingInfoCreateViewData {
    /// The player owns what it costs.
    bool Active = false;
    // Set while the level is above 1 and some location is unfinished. Create refuses then, even if
    // Active is true.
    bool Disabled = false;

    bool operator==(const BuildingInfoCreateViewData&) const = default;
};

/// The build button: "Create Building Clicked".
class BuildingInfoCreateView final : public UIView<BuildingInfoCreateViewData> {
public:
    static constexpr const char* CreateBuildingClicked = "Create Building Clicked";

private:
    void Render() override;
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
};

struct BuildingInfoSupplyItemViewData {
    // The supply's id; a click passes it on to the supply window.
    int Identifier = 0;
    // Finished text with colour tags, for example "<#FF0000>2</color>/5", so the label needs no
    // knowledge of the numbers.
    std::string Amount;
    BuildingEventSupplyUiViewData SupplyUiView;
    SupplyRarityViewData RarityData;
    bool Disabled = false;

    bool operator==(const BuildingInfoSupplyItemViewData&) const = default;
};

/// A supply that the building needs, with what the player owns of it: "Building Supply Clicked".
class BuildingInfoSupplyItem final : public UIView<BuildingInfoSupplyItemViewData> {
public:
    // Its handler receives the clicked item's view data, which is how the controller knows the
    // supply.
    static constexpr const char* BuildingSupplyClicked = "Building Supply Clicked";

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Child<Label> _amount{"Amount"};
    Child<BuildingEventSupplyUiView> _picture{"Picture"};
    Child<SupplyRarityView> _rarity{"Rarity"};
};

class BuildingInfoSupplyGroup final : public UIGroupView<BuildingInfoSupplyItemViewData> {};

// Holds up to COUNT_IN_ROW supplies; with 5 required the first row has 4 and the second has 1.
struct BuildingInfoSupplyRowItemViewData {
    std::vector<BuildingInfoSupplyItemViewData> Entries;

    bool operator==(const BuildingInfoSupplyRowItemViewData&) const = default;
};

/// A row of the supplies that the building needs.
class BuildingInfoSupplyRowItem final : public UIView<BuildingInfoSupplyRowItemViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override {}
    Child<BuildingInfoSupplyGroup> _supplies{"Supplies"};
};

class BuildingInfoSupplyRowItemGroup final : public UIGroupView<BuildingInfoSupplyRowItemViewData> {};

struct BuildingEventBuildingInfoViewData {
    BuildingInfoViewData BuildingData;
    std::vector<BuildingInfoSupplyRowItemViewData> RowEntries;
    BuildingInfoCreateViewData BuildingCreateViewData;
    // The same text as the controller's EventPreviousBuildingPressed, and likewise for the two
    // below: the literals have to stay alike for presses to reach their handlers. Refreshing
    // changes only the Disabled flags of the arrows, so the names set here last.
    SimpleUiButtonViewData PreviousButtonData{"Previous building clicked"};
    SimpleUiButtonViewData NextButtonData{"Next building clicked"};
    SimpleUiButtonViewData InfoButtonData{"Building info clicked"};
    EmptyViewViewData LockedData;
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventBuildingInfoViewData&) const = default;
};

/// One building at one level: what it costs and pays, and the button that builds it or levels it up.
class BuildingEventBuildingInfoController final : public WiredController<BuildingEventBuildingInfoViewData> {
public:
    // Also the divisor that assigns supplies to rows, so it must stay above zero.
    static constexpr int COUNT_IN_ROW = 4;
    static constexpr const char* EventPreviousBuildingPressed = "Previous building clicked";
    static constexpr const char* EventNextBuildingPressed = "Next building clicked";
    static constexpr const char* EventInfoBuildingPressed = "Building info clicked";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventBuildingInfo; }
    void Open(const std::any& parameters) override;
    // A reference to the live state, not a snapshot: the next step or opening changes what it
    // shows.
    const BuildingEventBuildingInfoViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override { SetAllViewDatas(); }
    void SetAllViewDatas();
    void SetSupplyRows();
    // Takes an offset in levels, not a target level.
    void Step(int levels);
    void OnSupplyClicked(const BuildingInfoSupplyItemViewData& supply);
    void Create();

    Inject<BuildingEventService> _service;
    Inject<BuildingEventSettings> _settings;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertController> _alerts;
    Inject<PlayerCurrencyService> _currency;
    Inject<EventQueue> _eventQueue;
    Inject<SonderTelemetryService> _attribution;
    Inject<IConditionalTutorial> _tutorial;

    // Lives on between refreshes, which is why the reward and row lists are cleared before they
    // are filled again.
    BuildingEventBuildingInfoViewData _state;
    // Empty until Open receives a row. SetAllViewDatas, Step and Create test it before use, and
    // Step replaces it with the neighbouring level's row.
    std::optional<BuildingEventBuildingData> _buildingData;
};

class BuildingEventBuildingInfoWindow final
    : public WiredWindow<BuildingEventBuildingInfoController, BuildingEventBuildingInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<BuildingInfoView> _building{"Building"};
    // The strings are paths below the window, with a slash for each level of nesting, and have to
    // match its object tree. This list lies inside the object that _scroll names.
    Child<BuildingInfoSupplyRowItemGroup> _supplies{"Scroll/Content/Supplies"};
    Child<ScrollView> _scroll{"Scroll"};
    Child<BuildingInfoCreateView> _create{"Create"};
    Child<SimpleUiButton> _previous{"Building/Previous"};
    Child<SimpleUiButton> _next{"Building/Next"};
    Child<SimpleUiButton> _info{"BuildingInfo"};
    // Shown while the level is blocked, driven by LockedData.
    Child<EmptyView> _locked{"Locked"};
    Child<KilnStoreView> _store{"Store"};
};
