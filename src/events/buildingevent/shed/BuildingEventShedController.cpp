/*
 * Runs the shed, a tabbed list of the event's supplies grouped by location, and the window that
 * shows one supply with the buildings that use it. Clicking an unlocked supply replaces the shed
 * with the supply window, passing the supply and a flag that brings the shed back on closing. Both
 * controllers rebuild their rows from the event service on each Refresh and push the whole state
 * to the window. Grid rows are cut in the controllers, so the views only display what they
 * receive.
 */
#include "events/buildingevent/shed/BuildingEventShedController.h"

#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/ToolboxService.h"
#include "shell/shop/IToolboxShopTab.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BuildingEventShedController);
REGISTER_SERVICE(BuildingEventSupplyInfoController);
REGISTER_WINDOW_KIND(BuildingEventShed, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventSupplyInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_COMPONENT(BuildingEventShedWindow);
REGISTER_COMPONENT(BuildingEventSupplyInfoWindow);
REGISTER_COMPONENT(ShedSupplyItem);
REGISTER_COMPONENT(ShedSupplyItemGroup);
REGISTER_COMPONENT(ShedSupplyRowItem);
REGISTER_COMPONENT(ShedSupplyGroup);
REGISTER_COMPONENT(SupplyInfoView);
REGISTER_COMPONENT(SupplyInfoLocationItem);
REGISTER_COMPONENT(SupplyInfoLocationGroup);
REGISTER_COMPONENT(SupplyInfoLocationRowItem);
REGISTER_COMPONENT(SupplyInfoLocationRowGroup);
REGISTER_COMPONENT(SupplyInfoCustomButtonView);

// Exactly one of the two looks is visible at a time.
void SupplyInfoCustomButtonView::Render() {
    _active->SetActive(State.Active);
    _inactive->SetActive(!State.Active);
}

// The shed.

void ShedSupplyItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _picture->SetState(newState.SupplyData);
    _store->SetState(newState.KilnStoreViewData);
}

void ShedSupplyItem::Render() {
    _amount->SetText(State.Amount);
    _rarity->SetState(State.RarityData);
    // One flag drives the lock, the grey picture and both panels, so they cannot disagree.
    _lock->SetActive(!State.Unlocked);
    _pictureImage->SetGrey(!State.Unlocked);
    _unlockedPanel->SetActive(State.Unlocked);
    _lockedPanel->SetActive(!State.Unlocked);
    // An empty entry hides its visuals but remains an item of the row.
    _visuals->SetActive(!State.IsEmpty);
}

void ShedSupplyRowItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _supplies->SetState(newState.Entries);
}

// One row type serves as a location's heading or as a line of supplies. The supplies object is
// switched off for headings, and a line of supplies returns before the heading's fields are
// touched.
void ShedSupplyRowItem::Render() {
    _titlePanel->SetActive(State.IsTitle);
    _supplies->Object().SetActive(!State.IsTitle);
    if (!State.IsTitle)
        return;
    _title->SetText(State.Title);
    _condition->SetText(State.UnlockString);
    // The unlock condition is displayed only while the location's supplies are locked.
    _condition->Object().SetActive(!State.Unlocked);
    _regularOnly->SetActive(!State.Premium);
    _premiumOnly->SetActive(State.Premium);
}

void BuildingEventShedController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<BuildingEventShedController>(); });
    // The button's data carries its tab type, so one handler covers both tabs.
    On<TabButtonViewData>("TAB SWITCH", [this](const TabButtonViewData& tab) {
        _selectedTab = tab.Type;
        Refresh();
    });
    On(ShedSupplyItem::EventSupplyClicked, &BuildingEventShedController::OnSupplyClicked);
}

// Locked supplies stay clickable in the view, so the click is filtered here. The true in the
// parameters asks the supply window to reopen the shed when it closes.
void BuildingEventShedController::OnSupplyClicked(const ShedSupplyItemViewData& supply) {
    if (!supply.Unlocked)
        return;
    _orchestrator->OpenAndClose<BuildingEventSupplyInfoController, BuildingEventShedController>(
        SupplyInfoData{supply.SupplyId, true});
}

void BuildingEventShedController::OnOpen() {
    // Each opening starts on the basic tab; the last choice is not remembered.
    _selectedTab = BASIC_TAB_TYPE;
    Refresh();
}

// Produces a flat list in which each location contributes a heading row followed by its lines of
// supplies. Everything is recomputed, so amounts and locks are current whenever a tab is switched
// or the shed opens.
void BuildingEventShedController::Refresh() {
    const bool premium = _selectedTab == PREMIUM_TAB_TYPE;
    _state.BasicButtonData.Selected = !premium;
    _state.PremiumButtonData.Selected = premium;
    // The state persists between refreshes, so without this the rows of the previous tab would
    // remain above the new ones.
    _state.SupplyData.clear();
    const int theme = _service->Theme();
    const Localization& texts = Localization::Instance();
    // Collects the supplies listed so far and is passed to each location's lookup, which makes the
    // order of the locations significant.
    std::vector<SupplyData> shown;
    for (const BuildingEventLocationData& location : _service->LocationConfig()) {
        bool locked = false;
        std::string unlock;
        // Premium supplies share one condition, the completion of all locations, so their headings
        // lock and unlock together. Basic supplies are locked location by location.
        if (premium && !_service->CheckIfAllLocationCompleted()) {
            locked = true;
            unlock = texts.GetValue("ShedPremiumSupplyUnlock");
        } else if (!premium && _service->CheckIfLocationLocked(location)) {
            locked = true;
            // Names the location with the preceding ID as the one to finish: a locked location 3
            // names location 2.
            unlock = Localize("ShedFinishToUnlock", _service->GetLocationName(location.ID - 1));
        }
        _state.SupplyData.push_back({.Title = texts.GetValue(Format("BuildingEventA{}Theme{}", location.ID, theme)),
                                     .UnlockString = unlock,
                                     .Unlocked = !locked,
                                     .Premium = premium,
                                     .IsTitle = true});
        // Asked for locked locations too, so the player sees what is there, only greyed.
        const auto supplies = _service->GetAllSuppliesForSpecificLocation(
            location, premium ? SupplyType::Premium : SupplyType::Basic, shown);
        shown.insert(shown.end(), supplies.begin(), supplies.end());
        for (size_t index = 0; index < supplies.size(); ++index) {
            // Starts a new line at index 0 and at every multiple of COUNT_IN_ROW. If that were 3,
            // seven supplies would make lines of 3, 3 and 1, and a location without supplies would
            // keep just its heading.
            if (index % COUNT_IN_ROW == 0)
                _state.SupplyData.push_back({});
            const SupplyData& supply = supplies[index];
            // The line pushed at index 0 ensures that back() is a supplies row here and not the
            // heading. The rarity's enum value is raised by one for display, so value 0 shows as
            // 1.
            _state.SupplyData.back().Entries.push_back(
                {.SupplyId = supply.ID,
                 .Amount = Format("x{}", _service->GetSupplyAmountById(supply.ID)),
                 .SupplyData = {.Supply = {supply.ID, theme}},
                 .KilnStoreViewData = BuildingEventPictures::Event(theme),
                 .RarityData = {_settings->GetSupplyRarityAddress(supply.Rarity), static_cast<int>(supply.Rarity) + 1},
                 .Unlocked = !locked});
        }
    }
    SetState(_state);
}

void BuildingEventShedWindow::SetState(const ViewData& state) {
    _basic->SetState(state.BasicButtonData);
    _premium->SetState(state.PremiumButtonData);
    _rows->SetState(state.SupplyData);
}

// The supply.

void SupplyInfoView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _picture->SetState(newState.SupplyData);
}

void SupplyInfoView::Render() {
    _title->SetText(State.Title);
    _stock->SetText(State.StockAmount);
    _rarity->SetState(State.RarityData);
}

void SupplyInfoLocationRowItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _buildings->SetState(newState.Entries);
}

void SupplyInfoLocationItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _picture->SetState(newState.BuildingView);
    _title->SetText(newState.Title);
}

// Clears the previous request first, so opening without SupplyInfoData does not reuse the last
// supply or its wish to return to the shed.
void BuildingEventSupplyInfoController::Open(const std::any& parameters) {
    _supplyInfoData = {};
    _selectedSupplyIndex = 0;
    if (const auto* info = std::any_cast<SupplyInfoData>(&parameters))
        _supplyInfoData = *info;
    WiredControllerBase::Open(parameters);
}

void BuildingEventSupplyInfoController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<BuildingEventSupplyInfoController>(); });
    On(EventPreviousSupplyPressed, [this] { Step(-1); });
    On(EventNextSupplyPressed, [this] { Step(1); });
    On(EventInfoSupplyPressed, [] { Log::Error("OnInfoSupplyClicked"); });
    On("Custom Button Clicked", &BuildingEventSupplyInfoController::OnCustomButton);
}

// Puts the requested supply at the front, so that index 0 set in Open selects it, and then lets
// the toolbox service extend the list for browsing. An ID of -1 means that no particular supply
// was requested.
void BuildingEventSupplyInfoController::OnOpen() {
    _supplies.clear();
    if (_supplyInfoData.SupplyId != -1)
        _supplies.push_back(_supplyInfoData.SupplyId);
    _toolboxes->GetAllPossibleSupplies(&_supplies, {}, true);
    // With nothing to browse the window closes before any state is built.
    if (_supplies.empty())
        return _orchestrator->Close<BuildingEventSupplyInfoController>();
    _state.KilnStoreViewData = BuildingEventPictures::Event(_service->Theme());
    Refresh();
}

void BuildingEventSupplyInfoController::OnClose() {
    // Read at closing time, so a handler can still cancel the return to the shed by clearing the
    // flag.
    if (_supplyInfoData.OpenShed)
        _orchestrator->Open<BuildingEventShedController>();
}

// Returns -1 for an empty list, the same value that stands for no supply in the parameters.
int BuildingEventSupplyInfoController::SelectedSupply() const {
    return _supplies.empty() ? -1 : _supplies[_selectedSupplyIndex];
}

void BuildingEventSupplyInfoController::Step(int step) {
    // Besides having nothing to show, an empty list would make the modulo below divide by zero.
    if (_supplies.empty())
        return;
    const int count = static_cast<int>(_supplies.size());
    // Wraps around at both ends. Adding count keeps the sum from going negative, since the
    // remainder of a negative number is not positive in C++: with 5 supplies, stepping back from 0
    // gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives (4 + 1 + 5) % 5 = 0.
    _selectedSupplyIndex = (_selectedSupplyIndex + step + count) % count;
    Refresh();
}

void BuildingEventSupplyInfoController::Refresh() {
    const int id = SelectedSupply();
    const int theme = _service->Theme();
    SupplyData supply;
    _service->GetSupplyDataById(id, supply);
    const Localization& texts = Localization::Instance();
    // The title key depends on the type: ID 12 in theme 2 reads PremSupply12Theme2 when premium
    // and Supply12Theme2 otherwise.
    _state.SupplyData = {
        .Title = texts.GetValue(
            Format("{}{}Theme{}", supply.Type == SupplyType::Premium ? "PremSupply" : "Supply", id, theme)),
        .StockAmount = Localize("StockSupplyText", _service->GetSupplyAmountById(id)),
        .RarityData = {_settings->GetSupplyRarityAddress(supply.Rarity), static_cast<int>(supply.Rarity) + 1},
        .SupplyData = {.Supply = {id, theme}}};
    std::vector<BuildingEventBuildingData> buildings;
    _service->GetBuildingsWithSupply(id, &buildings);
    // Rows are rebuilt for each supply and cut like the shed's, with a new one at each multiple of
    // COUNT_IN_ROW. A supply that no building uses leaves the list empty.
    _state.RowEntries.clear();
    for (size_t index = 0; index < buildings.size(); ++index) {
        if (index % COUNT_IN_ROW == 0)
            _state.RowEntries.emplace_back();
        const auto& key = buildings[index].Building;
        _state.RowEntries.back().Entries.push_back(
            {.Title = texts.GetValue(Format("BuildingEventA{}B{}Theme{}", key.Location, key.ID, theme)),
             .BuildingView = {{key.Location, key.ID, key.Level, theme}}});
    }
    _state.DealButtonData.Active = true;
    _state.GiftButtonData.Active = false;
    SetState(_state);
}

// The deal and gift buttons raise the same event and are told apart by the identifier in their
// data; an unknown identifier is ignored.
void BuildingEventSupplyInfoController::OnCustomButton(const SupplyInfoCustomButtonViewData& button) {
    if (button.Identifier == GiftButtonType) {
        Log::Error("OnGiftButtonClicked");
        return;
    }
    if (button.Identifier != DealButtonType)
        return;
    // The shop opens in place of this window, and the shed does not come back after it.
    _supplyInfoData.OpenShed = false;
    // The flag has to be cleared before this call, because closing the window runs OnClose, which
    // would otherwise open the shed alongside the shop.
    _orchestrator->OpenAndClose(UiBlueprintType::PopupShop, TypeId::Of<BuildingEventSupplyInfoController>(),
                                _toolboxShop->RegularToolboxTab());
}

void BuildingEventSupplyInfoWindow::SetState(const ViewData& state) {
    _store->SetState(state.KilnStoreViewData);
    _supply->SetState(state.SupplyData);
    // The rows are handed over before the scroll position is set, so that the position applies to
    // the new list.
    _buildings->SetState(state.RowEntries);
    // Each supply's list starts at its top.
    _scroll->SetVerticalNormalizedPosition(1);
    _previous->SetState(state.PreviousButtonData);
    _next->SetState(state.NextButtonData);
    _info->SetState(state.InfoButtonData);
    _deals->SetState(state.DealButtonData);
    _gift->SetState(state.GiftButtonData);
}
