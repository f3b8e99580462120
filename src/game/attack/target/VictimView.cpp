/*
 * Shows the next victim and tells the window when the view is tapped or a new victim has arrived.
 * The arrival has two routes to the same event: the animator leaving its "Show" state, or a timed
 * wait where there is no such state. OnSettingState starts the wait and Render triggers the
 * animation, with HasChangeClip choosing between them.
 */
#include "game/attack/target/VictimView.h"

#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WiredWindow.h"

REGISTER_COMPONENT(VictimView);

void VictimView::OnCreated() {
    if (auto* button = Object().GetComponent<Button>())
        button->Clicked.Add(this, [this] { Send(EventClicked); });
    // The change animation's end tells the window that the new victim shows.
    if (_animator)
        _animator->OnStateExited("Show", this, [this] { Send(EventChanged); });
}

void VictimView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    if (newState.UserFrameData)
        _frame->SetState(newState.UserFrameData);
    if (_name)
        _name->SetState(newState.PlayerNameData);
    // A missing user counts as an empty id, so going from no victim to a first one is a change
    // too.
    const auto userId = [](const ViewData& state) { return state.User ? state.User->UserId() : std::string(); };
    // The id check keeps a repeated state for the same victim from starting another wait, even if
    // its NewOpponent flag is still set.
    if (newState.NewOpponent && !HasChangeClip() && userId(newState) != userId(oldState))
        _changing = PlayChange();
}

bool VictimView::HasChangeClip() const {
    // A badge made of a button has the button's animator, which has no change to play.
    return _animator && _animator->HasState("Show");
}

Async<> VictimView::PlayChange() {
    co_await Delay(ChangeSeconds);
    Send(EventChanged);
}

void VictimView::Render() {
    if (!State.User)
        return;
    if (_win)
        _win->SetText(Localize("WinX", State.Win));
    // A multiplier of 1 changes nothing, so the panel is hidden at 1 and shown from 2 up.
    if (_winPanel)
        _winPanel->SetActive(State.Win > 1);
    _coins->SetText(NumberExtensions::PrettyString(State.Coins, 1000));
    if (State.NewOpponent && HasChangeClip())
        _animator->SetTrigger("Show");
    // What follows runs once for each change of victim, not on redraws for the same one.
    if (State.User->UserId() == _shownUser)
        return;
    if (_adButton)
        _adButton->SetActive(false);
    _shownUser = State.User->UserId();
}

void VictimView::Send(const char* subtype) const {
    DispatchToWindow(Object(), subtype, State);
}
