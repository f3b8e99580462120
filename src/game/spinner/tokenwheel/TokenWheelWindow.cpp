/*
 * Draws the token wheel's window and reports how its animations get on. TokenWheelWindow::SetState
 * hands each part its data, and the shared pieces are later changed in place and marked as
 * dirtied. The wheel, its animator's states and the ticket send events upwards; what follows from
 * them is decided by the controller and the service.
 */
#include "game/spinner/tokenwheel/TokenWheelWindow.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "game/spinner/wheels/WheelAnimation.h"
#include "game/spinner/wheels/WheelViews.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TokenWheelAnimatorView);
REGISTER_COMPONENT(TokenWheelAnimationState);
REGISTER_COMPONENT(TokenWheelTicketAnimView);
REGISTER_COMPONENT(TokenWheelButtonVisualsView);
REGISTER_COMPONENT(TokenWheelSectorView);
REGISTER_COMPONENT(TokenWheelSectorGroup);
REGISTER_COMPONENT(TokenWheelWindow);

void TokenWheelAnimatorView::Configure(const Markup& markup) {
    markup.Read("duration", _duration);
    markup.Read("delay", _delay);
    markup.Read("cycles", _cycles);
}

void TokenWheelAnimatorView::OnEnable() {
    _wheelAnimation->Done.Add(this, [this] { Report(TokenWheelSpinState::Done); });
    // The animator is optional. Without it Show and Finish are not reported, while Done still
    // comes from the wheel animation.
    if (Animator* animator = _animator.Get())
        for (auto* state : animator->Object().GetComponentsInChildren<TokenWheelAnimationState>())
            state->OnAnimationDone = WeakCallback<TokenWheelSpinState>(this, &TokenWheelAnimatorView::Report);
    ObjectUIView::OnEnable();
}

void TokenWheelAnimatorView::OnDisable() {
    _wheelAnimation->Done.Remove(this);
}

void TokenWheelAnimatorView::Render() {
    if (Animator* animator = _animator.Get())
        animator->SetInteger("WheelState", static_cast<int>(State->WheelState));
    if (State->WheelState != TokenWheelSpinState::Ready)
        return;
    // The delay is counted into the length: with the default values, 10 + 0.3 = 10.3. The cast
    // drops the fraction of the angle, so 67.5 goes in as 67.
    _wheelAnimation->SetAndPlay(static_cast<int>(State->WheelAngle), _duration + _delay, _delay, _cycles, false);
    // Moves the service on from Ready. If it stayed there, the next redraw would start the wheel
    // again.
    Report(TokenWheelSpinState::Spinning);
}

void TokenWheelAnimatorView::Report(TokenWheelSpinState state) {
    UIViewExtensions::Send(*this, WheelStateUpdate, TokenWheelSpinEventData{state}, "");
}

void TokenWheelAnimationState::Exited(const std::string& state) {
    if (OnAnimationDone)
        OnAnimationDone(state == "DailySpinShow" ? TokenWheelSpinState::Show : TokenWheelSpinState::Finish);
}

void TokenWheelTicketAnimView::Render() {
    // A redraw while the token is still flying must not start the flight over.
    if (!State->Play || _ending.IsRunning())
        return;
    _animation->SetActive(true);
    _ending = EndLater();
}

Async<> TokenWheelTicketAnimView::EndLater() {
    co_await Delay(_endsIn);
    // Cleared before the event goes out: the controller shares this data, and a later redraw with
    // Play still set would run the flight again.
    State->Play = false;
    _animation->SetActive(false);
    UIViewExtensions::Send(*this, TicketAnimationDone, {}, "");
}

void TokenWheelButtonVisualsView::Render() {
    _active->SetActive(!State->InActive);
    _inactive->SetActive(State->InActive);
}

// The reward child is left alone for a jackpot, where Render hides it, and for an empty list,
// which has no front to take.
void TokenWheelSectorView::SetState(const ViewData& state) {
    if (!state.Jackpot && !state.SecorRewards.empty())
        _reward->SetState(state.SecorRewards.front());
    UIView::SetState(state);
}

void TokenWheelSectorView::Render() {
    _rewardObject->SetActive(!State.Jackpot);
    _jackpotObject->SetActive(State.Jackpot);
}

void TokenWheelSectorGroup::Configure(const Markup& markup) {
    _colors = ReadWheelColors(markup);
}

void TokenWheelSectorGroup::SetState(const std::vector<TokenWheelSectorViewData>& viewDatas) {
    UIGroupView::SetState(viewDatas);
    // The layout works on Elements(), so it comes after the base call has taken in the new
    // sectors.
    LayOutWheelSectors(Elements(), viewDatas.size(), _colors);
}

void TokenWheelWindow::SetState(const ViewData& state) {
    _sectors->SetState(state.WheelSectors);
    _tokenAmount->SetState(state.SpinTokenAmount);
    _spinButton->SetState(state.SpinButtonData);
    _wheel->SetState(state.TokenWheelAnimatorData);
    _ticket->SetState(state.TicketAnimation);
    _buttonVisuals->SetState(state.SpinButtonVisuals);
}
