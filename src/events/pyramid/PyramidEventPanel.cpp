/*
 * Shows the time left in the pyramid event, and either the way into the pyramid or the destination
 * that unlocks it. The controller builds its view data in OnOpen, renews the time in OnUpdate and
 * hands the whole of it to the window, which copies it onto labels and objects. Both steps close
 * the panel once the event is no longer active.
 */
#include "events/pyramid/PyramidEventPanel.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidTransition.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertService.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/history/PopupHistoryTarget.h"
#include "shell/settings/PyramidSettings.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PyramidEventPanelController);
REGISTER_WINDOW_KIND(PyramidEventPanel, {.PopupRank = 89});
REGISTER_COMPONENT(PyramidEventPanelWindow);

void PyramidEventPanelWindow::SetState(const ViewData& state) {
    _timer->SetText(state.EndsData);
    _subtitle->SetText(state.Subtitle);
    _active->SetActive(state.Active);
    _inactive->SetActive(!state.Active);
    _restriction->SetActive(!state.DestinationRestrictionTextDisabled);
}

void PyramidEventPanelController::OnWindowBound() {
    On("CLOSE", &PyramidEventPanelController::Dismiss);
    On("SWITCH_SPINNER", &PyramidEventPanelController::SwitchSpinner);
}

std::string PyramidEventPanelController::EndsIn() const {
    return Localize("EndsIn",
                    DateTimeExtensions::ToShortTimeString(Countdown::Left(_events->GetEventEnd(TlEventType::Pyramid))));
}

void PyramidEventPanelController::OnOpen() {
    if (!_events->IsEventActive(TlEventType::Pyramid)) {
        Dismiss();
        return;
    }
    _events->CheckIfSeenPopup(TlEventType::Pyramid);
    // Written only past the active check. PyramidService::TryShowPyramidPanel looks this record up
    // and, while it is found, offers the panel again only when the quest has just been unlocked.
    const auto seen = _popupHistory->GetOrCreate(PopupHistoryTarget::PyramidSeen());
    seen->Information.ShowInfo = PopupShowInfo::Hide;
    seen->Information.EndsIn = _events->GetEventEnd(TlEventType::Pyramid);
    const bool unlocked = _pyramid->IsPyramidQuestUnlocked();
    _state = {.Active = unlocked,
              .DestinationRestrictionTextDisabled = unlocked,
              .EndsData = EndsIn(),
              .Subtitle = Localize("UnlocksAtDestinationNoBreak", _settings->UnlockDestination)};
    SetState(_state);
}

void PyramidEventPanelController::OnUpdate() {
    if (!_events->IsEventActive(TlEventType::Pyramid)) {
        Dismiss();
        return;
    }
    // Only the time is renewed here; the locked or unlocked look stays as OnOpen found it.
    _state.EndsData = EndsIn();
    SetState(_state);
}

void PyramidEventPanelController::SwitchSpinner() {
    // The lock is asked anew at the press. While it holds, the alert is raised and the panel stays
    // open.
    if (!_pyramid->IsPyramidQuestUnlocked())
        return _alerts->PyramidEventIsLocked();
    Dismiss();
    _transition->TogglePyramid();
}
