/*
 * Shows the bet panel with its buttons, and two passing notices: the bubble about bigger bets and
 * the notice of a changed bet. The panel waits for its show clip to end and then nudges the player
 * at intervals through an animator trigger. The notices treat a state of Play as a request that
 * they use up: they open, schedule Hide, and set the state back to None. Disabling the panel or a
 * notice cancels what it has pending.
 */
#include "game/spinner/window/SpinBetViews.h"

#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SectionsState.h"

#include <cmath>

REGISTER_COMPONENT(SpinnerBetButtonView);
REGISTER_COMPONENT(SpinnerBetButtonGroupView);
REGISTER_COMPONENT(SpinBetGroupView);
REGISTER_COMPONENT(SpinnerBetAvailableBubble);
REGISTER_COMPONENT(SpinnerBetChangeNotification);

namespace {

// Optional parts may be missing from a layout, so this and SetText skip them.
void Show(OptionalChild<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(OptionalChild<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

// A bet button.

void SpinnerBetButtonView::DoSetUp(IUIWindow&) {
    // The lambda reads State when it is called, so the event carries the button's data of that
    // moment and not of the set-up.
    UIViewExtensions::TrySubscribe(_clickButton.Get(), SpinBetUpdate, [this] { return std::any(State); });
}

// Exactly one background shows: active when selected, otherwise normal when clickable and
// transparent when not. The lock icon is independent of them.
void SpinnerBetButtonView::Render() {
    SetText(_multiplierText, State.Title);
    Show(_normalBackground, State.Clickable && !State.Selected);
    Show(_activeBackground, State.Selected);
    Show(_lockedIcon, State.Locked);
    Show(_transparentBackground, !State.Clickable && !State.Selected);
}

// The bet panel.

void SpinBetGroupView::Configure(const Markup& markup) {
    markup.Read("unlock-hint", _unlockHint);
}

void SpinBetGroupView::DoSetUp(IUIWindow&) {
    _signals->Subscribe<OnSectionScrollDoneSignal>(this, &SpinBetGroupView::HideParticles);
    // The wait follows the real length of the clip; without an animator or the clip, the preset
    // length stays.
    if (_animator)
        if (const auto length = _animator->FindClipLength(ShowClip))
            _showAnimationLenght = *length;
}

void SpinBetGroupView::HideParticles(const OnSectionScrollDoneSignal&) {
    if (!_particles)
        return;
    for (SceneObject* particle : _particles->Children())
        particle->SetActive(false);
}

void SpinBetGroupView::SetState(const ViewData& state) {
    _newDecreaseBetButton->SetState(state.DecreaseButtonData);
    _newIncreaseBetButton->SetState(state.IncreaseButtonData);
    UIView::SetState(state);
}

void SpinBetGroupView::Render() {
    // Every render holds the nudge back until the show clip has had its time again, and for good
    // when there is no super bet panel.
    _canAnimate = false;
    if (State.SuperBetPanel)
        _showWait = WaitForShow();
    else
        ResetAnimation();
    _timeout = State.SuperBetAnimationTimeout;
    _chooseBetAmount->SetText(State.SelectedBetTitle);
    // With the hint enabled, a locked bet shows the unlock text in place of the maximum and forces
    // the background on. Without it, a locked bet still shows the maximum title.
    const bool unlockInPlace = _unlockHint && State.LockedState;
    SetText(_chooseBetMax, unlockInPlace ? "" : State.MaxBetTitle);
    SetText(_chooseBetUnlockText, unlockInPlace ? State.UnlockAtTitle : "");
    Show(_background, State.EnableBackground || unlockInPlace);
    Show(_maxBetSelected, State.MaxBet);
    Show(_superBetInfo, State.SuperBetPanel);
}

// Looks at the server's clock at most once per whole second of game time: 3.2 and 3.9 both count
// as second 3. The time passed must exceed the timeout, so with 5 seconds a check at exactly 5 is
// not yet due. A true result also restarts the interval, so ask only when ready to animate.
bool BetPanelNudge::Due(int timeoutSeconds) {
    const auto second = static_cast<int64_t>(std::floor(Time::Now()));
    if (second == _lastSecond)
        return false;
    _lastSecond = second;
    const DateTime now = ServerTime::Now();
    if (_lastAnimated.AddSeconds(timeoutSeconds) >= now)
        return false;
    _lastAnimated = now;
    return true;
}

Async<> SpinBetGroupView::WaitForShow() {
    // A render can come while an earlier wait is still running, and that wait would allow the
    // nudge too soon.
    _showWait.Cancel();
    co_await Delay(_showAnimationLenght);
    _canAnimate = true;
}

void SpinBetGroupView::Update() {
    UIView::Update();
    if (!_canAnimate)
        return;
    if (!_nudge.Due(_timeout))
        return;
    if (_animator)
        _animator->SetTrigger(AnimateTrigger);
}

void SpinBetGroupView::ResetAnimation() {
    _showWait.Cancel();
    _showWait = {};
    _canAnimate = false;
    // A trigger that the animator has not used yet would otherwise play when the panel is next
    // shown.
    if (_animator)
        _animator->ResetTrigger(AnimateTrigger);
}

void SpinBetGroupView::OnDisable() {
    ResetAnimation();
}

// The bigger-bets bubble.

void SpinnerBetAvailableBubble::Render() {
    SetText(_normalTitle, State->Title);
    SetText(_superBetTitle, State->Title);
    if (State->AnimationState == AnimatorState::ForceEnd)
        return FinishClose();
    if (State->AnimationState != AnimatorState::Play)
        return;
    _specialCase = State->SpecialCase;
    Show(_normalBubble, !_specialCase);
    Show(_specialBubble, _specialCase);
    if (_animator)
        _animator->SetEnabled(true);
    // The bubble is already open, so a new Play only restarts its time. With a delay of 3 seconds,
    // a second request after 1 second keeps it open for 4 in all.
    if (_delayInProgress) {
        _async->CancelCallback(this, &SpinnerBetAvailableBubble::Hide);
    } else {
        _delayInProgress = true;
        if (_animator) {
            _animator->ResetTrigger("OpenNormal");
            _animator->ResetTrigger("OpenSuper");
            _animator->SetTrigger(_specialCase ? "OpenSuper" : "OpenNormal");
        }
    }
    _async->Delay(TimeSpan::FromSeconds(_specialCase ? SuperBetDelay : NormalDelay), this,
                  &SpinnerBetAvailableBubble::Hide);
    // Marks the request as used; otherwise the next render would restart the delay.
    State->AnimationState = AnimatorState::None;
}

void SpinnerBetAvailableBubble::Hide() {
    if (!_delayInProgress)
        return;
    _delayInProgress = false;
    // With an animator the bubbles stay active, so that the closing animation can be seen. Without
    // one they go at once.
    if (_animator)
        _animator->SetTrigger(_specialCase ? "CloseSuper" : "CloseNormal");
    else
        FinishClose();
}

// May be called in any state, open or closed. The pending Hide is cancelled and the triggers are
// cleared before the animator is switched off, so nothing left over plays at the next opening.
void SpinnerBetAvailableBubble::FinishClose() {
    _async->CancelCallback(this, &SpinnerBetAvailableBubble::Hide);
    _delayInProgress = false;
    if (_animator) {
        for (const char* trigger : {"OpenNormal", "CloseNormal", "OpenSuper", "CloseSuper"})
            _animator->ResetTrigger(trigger);
        _animator->SetEnabled(false);
    }
    Show(_normalBubble, false);
    Show(_specialBubble, false);
}

void SpinnerBetAvailableBubble::OnDisable() {
    FinishClose();
}

// The notice that the bet changed.

void SpinnerBetChangeNotification::Render() {
    SetText(_title, State->Title);
    if (State->AnimationState == AnimatorState::ForceEnd)
        return FinishClose();
    if (State->AnimationState != AnimatorState::Play)
        return;
    Show(_panel, true);
    if (_animator)
        _animator->SetEnabled(true);
    if (_delayInProgress) {
        _async->CancelCallback(this, &SpinnerBetChangeNotification::Hide);
    } else {
        _delayInProgress = true;
        if (_animator) {
            _animator->ResetTrigger("Open");
            _animator->SetTrigger("Open");
        }
    }
    _async->Delay(TimeSpan::FromSeconds(Delay), this, &SpinnerBetChangeNotification::Hide);
    State->AnimationState = AnimatorState::None;
}

void SpinnerBetChangeNotification::Hide() {
    // The flag is cleared by FinishClose too, so a notice that has already closed is not closed
    // twice.
    if (!_delayInProgress)
        return;
    _delayInProgress = false;
    if (_animator)
        _animator->SetTrigger("Close");
    else
        FinishClose();
}

void SpinnerBetChangeNotification::FinishClose() {
    _async->CancelCallback(this, &SpinnerBetChangeNotification::Hide);
    _delayInProgress = false;
    if (_animator) {
        _animator->ResetTrigger("Open");
        _animator->ResetTrigger("Close");
        _animator->SetEnabled(false);
    }
    Show(_panel, false);
}

// A disabled notice must not keep a pending Hide or an open panel, or it would come back half
// shown.
void SpinnerBetChangeNotification::OnDisable() {
    FinishClose();
}
