/*
 * Runs the window that explains wanted marks, either in general or for one player. Open picks the
 * case from its parameter, OnOpen turns it into view state, and CloseView uses it to decide where
 * to go next. The stored user and the news flag carry the choice between these steps.
 */
#include "game/attack/wanted/WantedInfoController.h"

#include "data/records/UserData.h"
#include "engine/ui/Label.h"
#include "game/attack/news/VillageNewsController.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(WantedInfoController);
REGISTER_WINDOW_KIND(WantedInfo, {.PopupRank = 7, .SubPopup = true});
REGISTER_COMPONENT(WantedInfoPlayerMarkedView);
REGISTER_COMPONENT(WantedInfoView);
REGISTER_COMPONENT(WantedInfoWindow);

void WantedInfoPlayerMarkedView::Render() {
    _name->SetText(State.PlayerName);
    // The picture of that Facebook id alone, as a player's frame shows it.
    auto frame = std::make_shared<UserFrameViewData>();
    frame->User = std::make_shared<UserData>("", State.PlayerName, State.FbID);
    _picture->SetState(frame);
}

void WantedInfoView::Render() {
    _default->SetState(State.DefaultViewData);
    _marked->SetState(State.PlayerMarkedViewData);
}

void WantedInfoController::Open(const std::any& parameters) {
    // Cleared first, or the player of an earlier opening would still be shown.
    _user = nullptr;
    // The cast matches this exact pointer type; for any other content, or none, it yields null and
    // the general text is shown.
    if (const auto* user = std::any_cast<std::shared_ptr<UserData>>(&parameters))
        _user = *user;
    WiredController::Open(parameters);
}

void WantedInfoController::OnWindowBound() {
    _viewData.InfoData = {.DefaultViewData = EmptyViewViewData(false), .PlayerMarkedViewData = {}};
    On(WantedInfoView::EventOk, &WantedInfoController::CloseView);
    On("CLOSE", &WantedInfoController::CloseView);
}

void WantedInfoController::OnOpen() {
    const bool general = _user == nullptr;
    _shouldOpenNews = general;
    // The two views get opposite flags, so one is disabled whenever the other is not.
    _viewData.InfoData.DefaultViewData = EmptyViewViewData(!general);
    _viewData.InfoData.PlayerMarkedViewData = {
        .PlayerName = general ? "" : _user->GetName(), .FbID = general ? "" : _user->FbId, .Disabled = general};
    SetState(_viewData);
}

void WantedInfoController::CloseView() {
    if (_shouldOpenNews)
        _orchestrator->OpenAndClose<VillageNewsController, WantedInfoController>();
    else
        Dismiss();
    _shouldOpenNews = true;
}
