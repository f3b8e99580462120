/*
 * Hands the state of the teams screen's frame down to its child views. The tab switch passes the
 * selected tab and the bingo flag to the canvas views right below it, and each of those turns its
 * own canvases on or off by the tab named in its markup. The locked notice and the side buttons
 * copy parts of their State to their children.
 */
#include "social/teams/section/TeamsSectionViews.h"

#include "engine/base/Markup.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TeamsTabButton);
REGISTER_COMPONENT(TeamTabCanvasView);
REGISTER_COMPONENT(TeamTabSwitchView);
REGISTER_COMPONENT(TeamsLockedView);
REGISTER_COMPONENT(TeamsSideButtonNotificationView);
REGISTER_COMPONENT(TeamsSideButtonsView);

TeamsTabButton::TeamsTabButton() : RecordTabButton(EventButtonPressed) {}

void TeamTabCanvasView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("tab", _tabType);
}

// Render runs on every call, even when the new state equals the old one.
void TeamTabCanvasView::SetState(const TeamTabCanvasViewData& state) {
    UIView::SetState(state);
    Render();
}

void TeamTabCanvasView::Render() {
    // With the bingo running and Chat selected, the canvases of both BingoEvent and Chat are
    // enabled.
    const bool enabled = (_tabType == TeamsTabType::BingoEvent && State.BingoActive) || _tabType == State.Selected;
    for (Canvas* canvas : ComponentsBelow<Canvas>(Object())) {
        canvas->SetEnabled(enabled);
        SceneObject& object = canvas->Object();
        if (object.Name() == "TabBingoEvent" && !object.Children().empty())
            object.Children().front()->SetActive(enabled);
    }
}

void TeamTabSwitchView::SetState(const std::shared_ptr<TeamTabSwitchViewData>& state) {
    ObjectUIView::SetState(state);
    Render();
}

// Looks at direct children only; a canvas view nested deeper gets no state from the switch.
std::vector<TeamTabCanvasView*> TeamTabSwitchView::Canvases() const {
    std::vector<TeamTabCanvasView*> canvases;
    for (SceneObject* child : Object().Children())
        if (auto* canvas = child->GetComponent<TeamTabCanvasView>())
            canvases.push_back(canvas);
    return canvases;
}

void TeamTabSwitchView::Render() {
    for (TeamTabCanvasView* canvas : Canvases())
        canvas->SetState({State->Selected, State->BingoEventActive});
}

void TeamsLockedView::Render() {
    _unlockText->SetText(State->UnlockText);
}

void TeamsSideButtonNotificationView::Render() {
    _dmNotificationView->SetState(State->DmNotifData);
    _chatNotificationView->SetState(State->ChatNotifData);
    _membersNotificationView->SetState(State->MembersNotifData);
}

void TeamsSideButtonsView::Render() {
    _dmButton->SetState(State->DmButtonData);
    _chatButton->SetState(State->ChatButtonData);
    _notifications->SetState(State->NotificationData);
    // MembersButtonData is used only when NoBingo is true and the bingo objects are active only
    // when it is false, so the two take turns.
    _membersButton->SetState(State->NoBingo ? State->MembersButtonData : SimpleUiButtonViewData{"", true});
    if (_noBingoObjects)
        _noBingoObjects->SetActive(!State->NoBingo);
}
