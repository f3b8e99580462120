/*
 * Draws the team chest window: timer, chest panel and member rows. The window's SetState hands
 * each part of the state to its child view, and each view writes its own labels and images.
 * Presses travel the other way, as named messages that the controller listens for. The info bubble
 * is the one thing kept locally: it opens and closes by button and hides itself after a delay held
 * in _hide.
 */
#include "social/teams/chest/TeamChestEventWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/teams/chest/TeamChestEventController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(TeamChestTimerView);
REGISTER_COMPONENT(TeamChestEventView);
REGISTER_COMPONENT(TeamMemberEventEntry);
REGISTER_COMPONENT(TeamMemberEventGroup);
REGISTER_COMPONENT(TeamChestEventWindow);

void TeamChestTimerView::Render() {
    _text->SetText(State->Time);
}

void TeamChestEventView::OnCreated() {
    _open->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, OpenTeamChest, State, ""); });
    _info->Clicked.Add(this, &TeamChestEventView::ToggleBubble);
    _bubbleClose->Clicked.Add(this, &TeamChestEventView::ToggleBubble);
}

void TeamChestEventView::OnEnable() {
    UIView::OnEnable();
    // The bubble starts hidden each time the panel is shown.
    _bubble->SetActive(false);
}

void TeamChestEventView::OnDisable() {
    // Stops the pending wait, so that it does not act on a panel that is already disabled.
    _hide.Cancel();
    _bubble->SetActive(false);
}

// Serves both the info button and the bubble's own close button. The timer is chosen by the state
// before the flip: opening starts a wait, closing cancels it. Without the cancel, a bubble opened
// at 0, closed at 1 and reopened at 1.5 seconds could be hidden at 2 by the first wait.
void TeamChestEventView::ToggleBubble() {
    if (_bubble->IsActiveSelf())
        _hide.Cancel();
    else
        _hide = HideLater();
    _bubble->SetActive(!_bubble->IsActiveSelf());
}

Async<> TeamChestEventView::HideLater() {
    co_await Delay(TURN_OFF_POPUP_IN);
    _bubble->SetActive(false);
}

// The child views take their own data here; Render is left with the plain labels and the fill.
void TeamChestEventView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _rewards->SetState(newState.RewardData);
    _teamBadge->SetState(newState.TeamBadgeData);
}

void TeamChestEventView::Render() {
    _title->SetText(State.Title);
    _fill->SetFillAmount(State.Percentage);
    _progress->SetText(State.Progress);
    _subtitle->SetText(Localize("CollectXPointsAsATeam", State.MaxProgress));
    // Tags are turned off before the text is set, so markup in a team's name shows as typed and
    // cannot restyle the label.
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(State.TeamName);
}

void TeamMemberEventEntry::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, OpenUserInfo, State, ""); });
}

void TeamMemberEventEntry::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _position->SetText(std::to_string(State->Position));
    _points->SetText(NumberExtensions::PrettyString(State->PointsCount, 1000));
    _leader->SetActive(State->Role == TeamMemberRole::Owner);
    _admin->SetActive(State->Role == TeamMemberRole::Admin);
    _online->SetActive(State->Online);
    // The online mark and the last seen text take turns: exactly one of them is active.
    _lastSeen->Object().SetActive(!State->Online);
    _lastSeen->SetText(State->LastSeen);
    _plate->SetActive(!State->Me);
    _mine->SetActive(State->Me);
    _name->SetTagsEnabled(false);
    _name->SetText(State->Name);
    static constexpr const char* Medals[] = {"friends/medal_gold", "friends/medal_silver", "friends/medal_bronze"};
    // Guards the array index as well as the look: position 2 picks Medals[1], the silver one,
    // while 4, or the unset 0, hides the medal.
    const bool medal = State->Position >= 1 && State->Position <= 3;
    _medal->Object().SetActive(medal);
    if (medal)
        _medal->SetSpriteNamed(Medals[State->Position - 1]);
}

void TeamChestEventWindow::SetState(const ViewData& state) {
    _timer->SetState(state.EventTimeData);
    _event->SetState(state.EventData);
    _members->SetState(state.TeamMemberDatas);
    _active->SetState(state.ActiveStateData);
    _completed->SetState(state.CompletedStateData);
}
