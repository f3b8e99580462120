/*
 * Shows the building event's badge and keeps it current. Signals lead to the badge's Update, where
 * Fill works out the view data from the event and building services; the view's Render then
 * switches the marks, and its own Update rewrites the countdown. A tap returns as
 * EventButtonPressed and ends in OnPressed, which opens the map or says what is still missing.
 */
#include "events/buildingevent/badge/BuildingEventSideBadge.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "economy/CurrencySignals.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/map/BuildingEventMapController.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/EventSignals.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(BuildingEventSideBadge);
REGISTER_COMPONENT(BuildingEventBadgeView);

void BuildingEventBadgeView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void BuildingEventBadgeView::Render() {
    _notification->SetActive(State.ShowNotification);
    _toolbox->SetActive(State.ToolboxNotification);
    _lock->SetActive(State.Locked);
    _pointer->SetActive(!State.PointerData.Disabled);
    _store->SetState(State.KilnStoreViewData);
    // Forgets the second last drawn, so that the Update call below writes the label at once even
    // if a new TimeEnd arrives within the same second.
    _lastSecond = -1;
    Update();
}

// Rewrites the text when the server's second changes, not on every call: two calls within second
// 100 format the time once.
void BuildingEventBadgeView::Update() {
    const int64_t second = ServerTime::Now().ToUnixTimestamp();
    if (second == _lastSecond)
        return;
    _lastSecond = second;
    _timer->SetText(DateTimeExtensions::ToPrettyTimeString(State.TimeEnd - ServerTime::Now(), false));
}

void BuildingEventSideBadge::Initialize() {
    Register(
        "building event", 35,
        {{SideColumn::LeftBottom, 10, [this](SideBadgeColumn& column) { column.Add("BuildingEventBadge", _slot); }}},
        BuildingEventBadgeView::EventButtonPressed, [this] { OnPressed(); });
    UpdateOn<BuildingEventStatusChangedSignal, BuildingEventDataReset, EventChangedSignal>();
    // Progress of other events is ignored; the state pointer is tested first because it may be
    // null.
    _signal->Subscribe<EventProgressedSignal>(this, [this](const EventProgressedSignal& signal) {
        if (signal.State && signal.State->Type == TlEventType::Building)
            Update();
    });
    // The stars unlock the event, and with it the badge's pointer.
    _signal->Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& signal) {
        if (signal.Operation.Currency.Type == CurrencyType::Tickets)
            Update();
    });
}

void BuildingEventSideBadge::Update() {
    FillBadge(_slot, [this](BuildingEventBadgeViewData& data) { return Fill(data); });
}

// Returns false, leaving data untouched, when the event is not running or comes without a state.
bool BuildingEventSideBadge::Fill(BuildingEventBadgeViewData& data) {
    std::shared_ptr<EventState> state;
    if (!_events->IsEventActive(TlEventType::Building, state) || !state)
        return false;
    // One unlocked location with a notification is enough. Once it is found, the short circuit
    // spares the remaining locations their checks.
    bool buildable = false;
    for (const BuildingEventLocationData& location : _service->LocationConfig())
        buildable = buildable ||
                    (!_service->CheckIfLocationLocked(location) && _service->CheckIfLocationHasNotifications(location));
    ToolboxRewardRequirements special;
    // GoalAmount is read only after the lookup has succeeded, since special is not filled
    // otherwise.
    const bool specialDone = _service->TryGetNextSpecialReward(special) &&
                             _service->CheckIfSpecialRewardRequirementCompleted(special.GoalAmount);
    // While the stars that open the event are missing, nothing waits inside it: the badge shows its lock instead.
    const bool unlocked = _service->IsBuildEventUnlocked();
    // EmptyViewViewData takes a "disabled" flag, hence the negation: when the service wants the
    // pointer, Disabled is false and Render turns the pointer on.
    data = {.TimeEnd = state->EndsIn,
            .PointerData = EmptyViewViewData(!_service->HaveBuildEventPointer()),
            .ShowNotification = buildable && unlocked,
            .ToolboxNotification = unlocked && (specialDone || _service->IsFreeRewardClaimable()),
            .Locked = !unlocked,
            .KilnStoreViewData = BuildingEventPictures::Event(_service->Theme())};
    return true;
}

// Asks for the event again, because it can end between the last refresh and the tap.
void BuildingEventSideBadge::OnPressed() {
    if (!_events->IsEventActive(TlEventType::Building))
        return;
    if (!_service->IsBuildEventUnlocked()) {
        _alerts->ShowAlert(
            Localize("EventLockedTickets", _service->GetBuildingEventTicketRequirement(), "<sprite name=\"Stars\">"),
            AlertType::Error);
        return;
    }
    // Reached only with the event active and unlocked.
    OpenFromBadge(UiBlueprintType::BuildingEventMap, [this] { _orchestrator->Open<BuildingEventMapController>(); });
}
