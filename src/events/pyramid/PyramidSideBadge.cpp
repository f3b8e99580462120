/*
 * Puts the pyramid event's badge in the side column and decides where a tap on it leads. The
 * registered Refresh callback runs Update, which has GetPyramidBadgeData fill the slot's view data
 * or report that there is nothing to show. Taps arrive through the opener set on EventSideBadges
 * and end in an alert, the transition to the machine or the event panel.
 */
#include "events/pyramid/PyramidSideBadge.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidTransition.h"
#include "shell/alerts/AlertService.h"
#include "shell/history/PopupHistoryService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(PyramidSideBadge);

void PyramidSideBadge::Initialize() {
    _badges->Add(
        {.Name = "pyramid",
         .Order = 65,
         // In the right column, under the playroom's badges and over the newbie offer's; it goes with that column
         // while the pyramid machine is on screen, where a tap on it would do nothing.
         .Places = {{SideColumn::Right, 65, [this](SideBadgeColumn& column) { column.Add("PyramidBadge", _slot); }}},
         .Refresh = [this] { Update(); }});
    _eventBadges->SetOpener(TlEventType::Pyramid, [this] { Open(); });
}

void PyramidSideBadge::Update() {
    FillBadge(_slot, [this](EventBadgeViewData& data) { return GetPyramidBadgeData(data); });
}

bool PyramidSideBadge::GetPyramidBadgeData(EventBadgeViewData& data) {
    std::shared_ptr<EventState> state;
    // Any one of these hides the badge: the BOARD_GAME group, an inactive event, an active event
    // without a state, or a finished quest. The end time below is read from that state.
    if (_configManifest->InGroup(ConfigManifestService::BOARD_GAME) ||
        !_events->IsEventActive(TlEventType::Pyramid, state) || !state || _pyramid->IsPyramidDone())
        return false;
    const auto stats = _library->Get<GameStats>();
    data.Type = TlEventType::Pyramid;
    data.HasProgress = false;
    data.TimeEnd = state->EndsIn;
    data.ProgressViewData = {};
    data.ProgressViewData.Disabled = true;
    data.InfoData = _events->GetInfoData(TlEventType::Pyramid);
    data.InfiniteEvent = false;
    // True from the 100th spin on; without GameStats it stays false.
    data.FastAnimation = stats && stats->TotalSpins > 99;
    data.BlueprintPath = _eventSettings->DefaultEventBadgePath;
    return true;
}

void PyramidSideBadge::Open() {
    if (_mutex->IsLocked() || _orchestrator->IsEventSpinnerOpen())
        return;
    std::vector<PyramidMissionConfig> missions;
    _pyramid->GetMissions(missions);
    const int stage = _pyramid->GetCurrentMissionStage();
    // The quest counts as done only when the stage exceeds the number of missions: with 8
    // missions, stage 8 still goes on and stage 9 gets the alert. An inactive event gets the same
    // alert.
    if (!_events->IsEventActive(TlEventType::Pyramid) || static_cast<int>(missions.size()) < stage)
        return _alerts->PyramidIsDone();
    if (_pyramid->IsPyramidQuestUnlocked() && _popupHistory->TryGet(PopupHistoryTarget::PyramidSeen()))
        return _transition->TogglePyramid();
    _orchestrator->Open(UiBlueprintType::PyramidEventPanel);
}
