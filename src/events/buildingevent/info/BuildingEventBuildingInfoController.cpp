/*
 * Runs the window of one building at one level, from showing its cost and reward to building it.
 * Open stores the building's row, SetAllViewDatas turns that row and the service's answers into
 * _state, and the window hands the parts to its views. Step swaps the row for the neighbouring
 * level and fills everything again. Create checks first, then spends supplies, pays rewards,
 * records the level, and only after that fires the signals and closes the window.
 */
#include "events/buildingevent/info/BuildingEventBuildingInfoController.h"

#include "data/Library.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/shed/BuildingEventShedController.h"
#include "events/core/rewards/EventRewardRows.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(BuildingEventBuildingInfoController);
REGISTER_WINDOW_KIND(BuildingEventBuildingInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_COMPONENT(BuildingEventBuildingInfoWindow);
REGISTER_COMPONENT(BuildingInfoView);
REGISTER_COMPONENT(BuildingInfoCreateView);
REGISTER_COMPONENT(BuildingInfoSupplyItem);
REGISTER_COMPONENT(BuildingInfoSupplyGroup);
REGISTER_COMPONENT(BuildingInfoSupplyRowItem);
REGISTER_COMPONENT(BuildingInfoSupplyRowItemGroup);

void BuildingInfoView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _rewards->SetState(newState.Rewards);
    _picture->SetState({newState.Building});
    _title->SetText(newState.Title);
}

// Exactly one of the two looks is shown. It follows Active, the supplies, and not Disabled, which
// concerns the level.
void BuildingInfoCreateView::Render() {
    _active->SetActive(State.Active);
    _inactive->SetActive(!State.Active);
}

void BuildingInfoSupplyItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _picture->SetState(newState.SupplyUiView);
}

void BuildingInfoSupplyItem::Render() {
    _amount->SetText(State.Amount);
    _rarity->SetState(State.RarityData);
}

// The pointer form of any_cast gives null instead of throwing when the parameters hold something
// else; the row of an earlier opening then stays in use. The row is stored before the base class
// opens, so that OnOpen can find it.
void BuildingEventBuildingInfoController::Open(const std::any& parameters) {
    if (const auto* row = std::any_cast<BuildingEventBuildingData>(&parameters))
        _buildingData = *row;
    WiredControllerBase::Open(parameters);
}

void BuildingEventBuildingInfoController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<BuildingEventBuildingInfoController>(); });
    On(EventPreviousBuildingPressed, [this] { Step(-1); });
    On(EventNextBuildingPressed, [this] { Step(1); });
    On(EventInfoBuildingPressed, [] { Log::Error("OnInfoBuildingClicked"); });
    On(BuildingInfoSupplyItem::BuildingSupplyClicked, &BuildingEventBuildingInfoController::OnSupplyClicked);
    On(BuildingInfoCreateView::CreateBuildingClicked, &BuildingEventBuildingInfoController::Create);
}

// Rebuilds the view data from _buildingData, both on opening and after a step. Without a row there
// is nothing to show, so the window closes.
void BuildingEventBuildingInfoController::SetAllViewDatas() {
    if (!_buildingData)
        return _orchestrator->Close<BuildingEventBuildingInfoController>();
    const BuildingEventBuilding& key = _buildingData->Building;
    const int theme = _service->Theme();
    std::vector<PlayerCurrency> rewards;
    _state.BuildingData.Rewards.clear();
    if (_service->TryGetBuildingReward(*_buildingData, rewards)) {
        for (const PlayerCurrency& reward : rewards)
            _state.BuildingData.Rewards.push_back(_service->GetRewardEntry(reward, false));
        _state.BuildingData.Building = {key.Location, key.ID, key.Level, theme};
        // The level is no part of the text key, so all levels of a building share one name:
        // location 2, building 3 and theme 1 give "BuildingEventA2B3Theme1".
        _state.BuildingData.Title =
            Localization::Instance().GetValue(Format("BuildingEventA{}B{}Theme{}", key.Location, key.ID, theme));
    }
    BuildingEventBuildingData other;
    // An arrow works only if the table has a row one level up or down; other just receives the row
    // and is not used. At level 1 the previous arrow depends on a row for level 0.
    _state.NextButtonData.Disabled = !_service->TryGetBuildingData({key.Location, key.ID, key.Level + 1}, other);
    _state.PreviousButtonData.Disabled = !_service->TryGetBuildingData({key.Location, key.ID, key.Level - 1}, other);
    const bool allCompleted = _service->CheckIfAllLocationCompleted();
    // Active and Disabled are separate questions. Level 1 is never disabled, while level 2 and
    // above wait until all locations are completed, however many supplies the player owns.
    _state.BuildingCreateViewData = {.Active = _service->HasEnoughSupplies(_buildingData->RequiredSupplies),
                                     .Disabled = key.Level > 1 && !allCompleted};
    SetSupplyRows();
    // The exact opposite of the create button's Disabled, passed as the lock's own "disabled"
    // flag: the lock is visible just when the level is blocked. Level 2 with a location unfinished
    // gives false, so the lock shows.
    _state.LockedData = EmptyViewViewData(allCompleted || key.Level < 2);
    _state.KilnStoreViewData = BuildingEventPictures::Event(theme);
    SetState(_state);
}

// Spreads the required supplies over rows of COUNT_IN_ROW. Needs _buildingData to be set, which
// its caller has checked.
void BuildingEventBuildingInfoController::SetSupplyRows() {
    _state.RowEntries.clear();
    const auto& required = _buildingData->RequiredSupplies;
    const int theme = _service->Theme();
    // Rounds up: 4 supplies give (4 + 3) / 4 = 1 row, 5 give 8 / 4 = 2, and none give 3 / 4 = 0.
    // The rows are made before the loop, so that index / COUNT_IN_ROW always meets an existing
    // one; index 4 goes to row 1.
    const int rows = (static_cast<int>(required.size()) + COUNT_IN_ROW - 1) / COUNT_IN_ROW;
    for (int row = 0; row < rows; ++row)
        _state.RowEntries.emplace_back();
    for (size_t index = 0; index < required.size(); ++index) {
        const SimpleSupply& need = required[index];
        SupplyData supply;
        // A supply that the table lacks ends the list.
        if (!_service->GetSupplyDataById(need.Id, supply))
            break;
        const int owned = _service->GetSupplyAmountById(need.Id);
        // With 2 owned of 5 only the owned number is red, "<#FF0000>2</color>/5"; with 5 of 5 the
        // whole text is green, "<#0AFF02>5/5</color>".
        const std::string amount = owned < need.Amount ? Format("<#FF0000>{}</color>/{}", owned, need.Amount)
                                                       : Format("<#0AFF02>{}/{}</color>", owned, need.Amount);
        _state.RowEntries[index / COUNT_IN_ROW].Entries.push_back(
            {.Identifier = need.Id,
             .Amount = amount,
             .SupplyUiView = {.Supply = {need.Id, theme}},
             .RarityData = {_settings->GetSupplyRarityAddress(supply.Rarity), static_cast<int>(supply.Rarity) + 1}});
    }
}

// Moves by levels, here -1 or 1, within the same location and building. Without such a row nothing
// changes, so a press on an arrow at the end of the table does no harm.
void BuildingEventBuildingInfoController::Step(int levels) {
    if (!_buildingData)
        return;
    const BuildingEventBuilding& key = _buildingData->Building;
    BuildingEventBuildingData other;
    if (!_service->TryGetBuildingData({key.Location, key.ID, key.Level + levels}, other))
        return;
    _buildingData = other;
    SetAllViewDatas();
}

// The supply window takes this one's place instead of lying over it.
void BuildingEventBuildingInfoController::OnSupplyClicked(const BuildingInfoSupplyItemViewData& supply) {
    _orchestrator->OpenAndClose<BuildingEventSupplyInfoController, BuildingEventBuildingInfoController>(
        SupplyInfoData{supply.Identifier, false});
}

// Everything that can refuse comes before the first change: supplies, level, reward row and both
// caches. An early return therefore leaves supplies, currency and levels as they were.
void BuildingEventBuildingInfoController::Create() {
    if (!_buildingData)
        return;
    // A copy, so that the steps below and the signals at the end work on one row even if
    // _buildingData changes meanwhile.
    const BuildingEventBuildingData row = *_buildingData;
    // What the button showed may be stale: the supplies are counted again, so that nothing is spent twice.
    if (!_service->HasEnoughSupplies(row.RequiredSupplies) || _state.BuildingCreateViewData.Disabled) {
        // The same alert answers both missing supplies and a level that is still blocked.
        _alerts->ShowAlert(Localize("BuildingEventNoItems"), AlertType::Warning);
        return;
    }
    std::vector<PlayerCurrency> rewards;
    if (!_service->TryGetBuildingReward(row, rewards))
        return;
    BuildingEventCache* cache = _service->Cache();
    SupplyCache* supplies = _service->Supplies();
    if (!cache || !supplies)
        return;
    _tutorial->TryCompleteConditionalStep("CreateBuilding");
    // Relies on the HasEnoughSupplies check above to keep amounts from dropping below zero; the
    // subtraction has no limit of its own. Owning 7 with 5 needed leaves 2.
    for (const SimpleSupply& need : row.RequiredSupplies)
        if (auto owned = std::ranges::find(supplies->Supplies, need.Id, &SimpleSupply::Id);
            owned != supplies->Supplies.end())
            owned->Amount -= need.Amount;
    // Paid for a repeated level as well; isNew, worked out below, affects only what is logged.
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::BuildingEvent(Format("building_{}", row.Building.ID)));
    // Has to be asked before UpgradedLevel is written, or the moment at which the location becomes
    // complete could not be told from an earlier completion.
    const bool completedBefore = _service->CheckIfLocationCompleted(row.Building.Location, 0);
    bool isNew = false;
    for (auto& location : cache->LocationDatas) {
        if (location.LocationId != row.Building.Location)
            continue;
        for (auto& status : location.BuildingStatuses)
            if (status.BuildingId == row.Building.ID) {
                // The stored level only rises: building level 2 again with 3 on record leaves 3
                // and is reported as "Repeated".
                if (status.UpgradedLevel < row.Building.Level) {
                    status.UpgradedLevel = row.Building.Level;
                    isNew = true;
                }
                break;
            }
        break;
    }
    _eventQueue->Enqueue("building-event-upgrade", Json::Object({{"EventID", cache->Identifier},
                                                                 {"Location", row.Building.Location},
                                                                 {"BuildingID", row.Building.ID},
                                                                 {"Level", row.Building.Level},
                                                                 {"New", isNew ? "True" : "Repeated"}}));
    if (isNew)
        _attribution->Log("building_event");
    // Sent on the change from incomplete to complete, and only for a level 1 building; later
    // upgrades in a finished location do not send it again.
    if (!completedBefore && row.Building.Level == 1 && _service->CheckIfLocationCompleted(row.Building.Location, 0))
        _eventQueue->Enqueue("building-event-location-completed", row.Building.Level);
    // Asked after the new level is stored, so that the building just finished counts.
    if (_service->CheckIfAllLocationCompleted()) {
        _service->IncreaseBuildingLevels();
        _eventQueue->Enqueue("building-event-completed");
    }
    // Fired after all changes to the caches, because listeners read the service again; the side
    // badge, for one, refreshes on this signal.
    _signal->Fire<BuildingEventStatusChangedSignal>();
    _signal->Fire(BuildingEventBuildingUpgradedSignal{row});
    _orchestrator->Close<BuildingEventBuildingInfoController>();
}

void BuildingInfoSupplyRowItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _supplies->SetState(newState.Entries);
}

// Passes the whole state down in one go. The supplies are set before the scroll position, so that
// the jump to the top applies to the new list.
void BuildingEventBuildingInfoWindow::SetState(const ViewData& state) {
    _store->SetState(state.KilnStoreViewData);
    _building->SetState(state.BuildingData);
    _supplies->SetState(state.RowEntries);
    // Each building's supplies start at the top of their list.
    _scroll->SetVerticalNormalizedPosition(1);
    _create->SetState(state.BuildingCreateViewData);
    _previous->SetState(state.PreviousButtonData);
    _next->SetState(state.NextButtonData);
    _info->SetState(state.InfoButtonData);
    _locked->SetState(state.LockedData);
}
