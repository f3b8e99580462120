/*
 * Declares two linked pieces of interface: a tabbed list of supplies, and an info window that
 * shows one supply with the building levels needing it. On each side a controller owns a plain
 * state struct, and a window receives that struct and holds the child views that it feeds. Lists
 * are nested: a group of rows, where a row's view data carries a vector of entries for an inner
 * group. The view data structs compare member by member down to the innermost entry, so a change
 * in one item makes the whole window state unequal. The strings in the view data defaults must
 * stay the same as the constants of the controllers.
 */
#pragma once

#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/TabViews.h"
#include "ui/windows/WiredController.h"

// These classes appear below only as template arguments of Inject and Child, so their names are
// enough here; the source that calls into them has to include their headers.
class BuildingEventService;
class Library;
class ScrollView;
class ToolboxService;
class UiOrchestrator;

struct ShedSupplyItemViewData {
    int SupplyId = 0;
    std::string Amount;
    BuildingEventSupplyUiViewData SupplyData;
    KilnStoreViewData KilnStoreViewData;
    SupplyRarityViewData RarityData;
    bool Unlocked = false;
    bool IsEmpty = false;
    bool Disabled = false;

    // The defaulted comparison takes in a field added to the struct without further work, provided
    // that the field's type can itself be compared with ==.
    bool operator==(const ShedSupplyItemViewData&) const = default;
};

/// A supply in the shed: "SUPPLY_CLICKED".
class ShedSupplyItem final : public UIView<ShedSupplyItemViewData> {
public:
    static constexpr const char* EventSupplyClicked = "SUPPLY_CLICKED";

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Child<Label> _amount{"Amount"};
    // Two handles share the path "Picture": one reaches the supply view on that object, the other
    // the Image on the same object. Renaming the object in the scene means changing both.
    Child<BuildingEventSupplyUiView> _picture{"Picture"};
    Child<Image> _pictureImage{"Picture"};
    Child<SupplyRarityView> _rarity{"Rarity"};
    Child<SceneObject> _lock{"Lock"};
    Child<SceneObject> _unlockedPanel{"Unlocked"};
    Child<SceneObject> _lockedPanel{"Locked"};
    Child<SceneObject> _visuals{"Visuals"};
    Child<KilnStoreView> _store{"Store"};
};

class ShedSupplyItemGroup final : public UIGroupView<ShedSupplyItemViewData> {};

// One element type serves for titles and for rows of supplies, so that a single group can hold
// both in order. IsTitle tells them apart: Title and UnlockString belong to the title, Entries to
// the row.
struct ShedSupplyRowItemViewData {
    std::vector<ShedSupplyItemViewData> Entries;
    std::string Title;
    std::string UnlockString;
    bool Unlocked = false;
    bool Premium = false;
    bool IsTitle = false;
    bool Disabled = false;

    bool operator==(const ShedSupplyRowItemViewData&) const = default;
};

/// A location's title, or a row of its supplies.
class ShedSupplyRowItem final : public UIView<ShedSupplyRowItemViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    // The title, the condition and the two markers lie under TitlePanel, so switching off that one
    // object hides them together. Supplies lies beside it and is not affected.
    Child<SceneObject> _titlePanel{"TitlePanel"};
    Child<Label> _title{"TitlePanel/Title"};
    Child<Label> _condition{"TitlePanel/Condition"};
    Child<SceneObject> _regularOnly{"TitlePanel/RegularOnly"};
    Child<SceneObject> _premiumOnly{"TitlePanel/PremiumOnly"};
    Child<ShedSupplyItemGroup> _supplies{"Supplies"};
};

class ShedSupplyGroup final : public UIGroupView<ShedSupplyRowItemViewData> {};

struct BuildingEventShedViewData {
    // The names repeat BASIC_TAB_TYPE and PREMIUM_TAB_TYPE, which are declared further down and
    // cannot be used here; change them together. The flag is true on the basic tab to agree with
    // the first value of _selectedTab.
    TabButtonViewData BasicButtonData{"Basic_Tab", true};
    TabButtonViewData PremiumButtonData{"Premium_Tab", false};
    std::vector<ShedSupplyRowItemViewData> SupplyData;

    bool operator==(const BuildingEventShedViewData&) const = default;
};

/// The player's supplies on two tabs, basic and rare, under the first location that needs each.
class BuildingEventShedController final : public WiredController<BuildingEventShedViewData> {
public:
    // At three to a row, seven supplies take three rows, of 3, 3 and 1.
    static constexpr int COUNT_IN_ROW = 3;
    static constexpr const char* BASIC_TAB_TYPE = "Basic_Tab";
    static constexpr const char* PREMIUM_TAB_TYPE = "Premium_Tab";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventShed; }
    // Gives out the controller's own state by reference. Its content changes when the controller
    // writes to it, so a caller that needs the old values must take a copy.
    const BuildingEventShedViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Refresh();
    void OnSupplyClicked(const ShedSupplyItemViewData& supply);

    Inject<BuildingEventService> _service;
    Inject<BuildingEventSettings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    BuildingEventShedViewData _state;
    std::string _selectedTab = BASIC_TAB_TYPE;
};

class BuildingEventShedWindow final : public WiredWindow<BuildingEventShedController, BuildingEventShedViewData> {
    void SetState(const ViewData& state) override;

    Child<TabButtonView> _basic{"Tabs/Basic"};
    Child<TabButtonView> _premium{"Tabs/Premium"};
    Child<ShedSupplyGroup> _rows{"Scroll/Content/Rows"};
};

struct SupplyInfoViewData {
    std::string Title;
    std::string StockAmount;
    SupplyRarityViewData RarityData;
    BuildingEventSupplyUiViewData SupplyData;
    bool Disabled = false;

    bool operator==(const SupplyInfoViewData&) const = default;
};

/// The supply that the info window shows: its name, picture, rarity and stock.
class SupplyInfoView final : public UIView<SupplyInfoViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _stock{"Stock"};
    Child<BuildingEventSupplyUiView> _picture{"Picture"};
    Child<SupplyRarityView> _rarity{"Rarity"};
};

struct SupplyInfoLocationItemViewData {
    std::string Title;
    BuildingEventBuildingIconViewData BuildingView;
    bool Disabled = false;

    bool operator==(const SupplyInfoLocationItemViewData&) const = default;
};

/// A building level that needs the supply.
class SupplyInfoLocationItem final : public UIView<SupplyInfoLocationItemViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    // Does nothing, so whatever the picture and the name show has to be handed over in
    // OnSettingState.
    void Render() override {}
    Child<BuildingEvenBuildingUiView> _picture{"Picture"};
    Child<Label> _title{"Name"};
};

class SupplyInfoLocationGroup final : public UIGroupView<SupplyInfoLocationItemViewData> {};

// A group takes one view data for each of its elements, so the several buildings of a row are
// wrapped in a struct; the row view passes them on to its own inner group.
struct SupplyInfoLocationRowItemViewData {
    std::vector<SupplyInfoLocationItemViewData> Entries;

    bool operator==(const SupplyInfoLocationRowItemViewData&) const = default;
};

/// A row of the building levels that need the supply.
class SupplyInfoLocationRowItem final : public UIView<SupplyInfoLocationRowItemViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override {}
    Child<SupplyInfoLocationGroup> _buildings{"Buildings"};
};

class SupplyInfoLocationRowGroup final : public UIGroupView<SupplyInfoLocationRowItemViewData> {};

// Both buttons use this type and share one event, so Identifier is what tells a deals press from a
// gift press. Active and Disabled are separate: the gift button starts as not active, yet not
// disabled.
struct SupplyInfoCustomButtonViewData {
    std::string Identifier;
    bool Active = false;
    bool Disabled = false;

    bool operator==(const SupplyInfoCustomButtonViewData&) const = default;
};

/// The deals or the gift button: "Custom Button Clicked".
class SupplyInfoCustomButtonView final : public UIView<SupplyInfoCustomButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "Custom Button Clicked";

private:
    void Render() override;
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
};

struct BuildingEventSupplyInfoViewData {
    SupplyInfoViewData SupplyData;
    std::vector<SupplyInfoLocationRowItemViewData> RowEntries;
    // These identifiers repeat DealButtonType, GiftButtonType and the three Event constants of the
    // controller below. A text changed on one side only would leave a press that the controller
    // does not recognise.
    SupplyInfoCustomButtonViewData DealButtonData{"Deal button type", true};
    SupplyInfoCustomButtonViewData GiftButtonData{"Gift button type", false};
    SimpleUiButtonViewData PreviousButtonData{"Previous supply clicked"};
    SimpleUiButtonViewData NextButtonData{"Next supply clicked"};
    SimpleUiButtonViewData InfoButtonData{"Supply info clicked"};
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventSupplyInfoViewData&) const = default;
};

/// One supply: its rarity, how many the shed holds, and every building level that needs it. The player steps
/// through the supplies of the open locations.
class BuildingEventSupplyInfoController final : public WiredController<BuildingEventSupplyInfoViewData> {
public:
    // At four to a row, nine building levels take three rows, of 4, 4 and 1.
    static constexpr int COUNT_IN_ROW = 4;
    static constexpr const char* EventPreviousSupplyPressed = "Previous supply clicked";
    static constexpr const char* EventNextSupplyPressed = "Next supply clicked";
    static constexpr const char* EventInfoSupplyPressed = "Supply info clicked";
    static constexpr const char* DealButtonType = "Deal button type";
    static constexpr const char* GiftButtonType = "Gift button type";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventSupplyInfo; }
    void Open(const std::any& parameters) override;
    const BuildingEventSupplyInfoViewData& State() const { return _state; }
    int SelectedSupply() const;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Refresh();
    void Step(int step);
    void OnCustomButton(const SupplyInfoCustomButtonViewData& button);

    Inject<BuildingEventService> _service;
    Inject<ToolboxService> _toolboxes;
    // The word class declares the interface on the spot, which is why it is not among the forward
    // declarations at the top.
    Inject<class IToolboxShopTab> _toolboxShop;
    Inject<BuildingEventSettings> _settings;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    BuildingEventSupplyInfoViewData _state;
    // Starts at 0 while _supplies starts empty, so the list must be filled before this can stand
    // for a supply.
    int _selectedSupplyIndex = 0;
    SupplyInfoData _supplyInfoData;
    std::vector<int> _supplies;
};

class BuildingEventSupplyInfoWindow final
    : public WiredWindow<BuildingEventSupplyInfoController, BuildingEventSupplyInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<SupplyInfoView> _supply{"Supply/Info"};
    // Lies inside the object that _scroll names, so renaming Scroll changes both paths.
    Child<SupplyInfoLocationRowGroup> _buildings{"Scroll/Content/Buildings"};
    Child<ScrollView> _scroll{"Scroll"};
    Child<SimpleUiButton> _previous{"Supply/Previous"};
    Child<SimpleUiButton> _next{"Supply/Next"};
    Child<SimpleUiButton> _info{"SupplyInfo"};
    Child<SupplyInfoCustomButtonView> _deals{"Deals"};
    Child<SupplyInfoCustomButtonView> _gift{"Gift"};
    Child<KilnStoreView> _store{"Store"};
};
