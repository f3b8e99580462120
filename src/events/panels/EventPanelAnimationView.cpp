/*
 * Keeps a progress bar behind the state until a signal lets it catch up. Rendering records the new
 * progress and shows the difference as "+n", while the bar stays at the points last shown. A
 * signal for the same event type then tweens the bar, and the end of the tween settles the shown
 * points and, on a full bar, schedules the reset to empty. The collect animation runs separately
 * and reports its end to the host.
 */
#include "events/panels/EventPanelAnimationView.h"

#include "data/kinds/TlEventTypeExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/panels/EventPanelSignals.h"
#include "shell/events/EventSignals.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(EventPanelAnimationView);

void EventPanelAnimationView::OnCreated() {
    _signals->Subscribe<AnimateSpinnerEventProgressSignal>(this, &EventPanelAnimationView::StartProgressAnimation);
    _signals->Subscribe<AnimateEventBadgeFullSignal>(this, &EventPanelAnimationView::DoFullProgressAnimation);
    _signals->Subscribe<CheckEventBadgeProgressSignal>(this, &EventPanelAnimationView::TryResetProgress);
}

void EventPanelAnimationView::OnEnable() {
    _rewardAnimator->AddListener(*this);
    UIView::OnEnable();
}

void EventPanelAnimationView::OnDisable() {
    // Without its listener and with the delay killed, a disabled view gets neither the end of the
    // collect animation nor a late reset.
    _rewardAnimator->RemoveListener();
    StopRewardDelayRoutine();
}

void EventPanelAnimationView::SetProgress(float points) {
    // A stage without points shows an empty bar.
    _progressBar->SetFillAmount(State.MaxProgress > 0 ? points / static_cast<float>(State.MaxProgress) : 0);
    _progressText->SetText(Format("{}/{}", static_cast<int>(points), State.MaxProgress));
}

void EventPanelAnimationView::Render() {
    const float speed = State.FastAnimation ? _animatorSpeed : 1;
    _animator->SetSpeed(speed);
    // Points shown for another event type are no base for an increase, so a change of type starts
    // afresh.
    if (State.Type != _eventType) {
        _initialized = false;
        _eventType = State.Type;
    }
    if (!_initialized || State.Reinitialize) {
        _currentPoints = State.CurrentProgress;
        SetProgress(static_cast<float>(State.CurrentProgress));
        _initialized = true;
    }
    // Capped at the maximum, while the increase below uses the uncapped progress: with 8 shown and
    // 12 of 10 reached, the label reads "+4" but the bar settles at 10.
    _realPoints = std::min(State.CurrentProgress, State.MaxProgress);
    if (State.DontAnimate) {
        _currentPoints = _realPoints;
        SetProgress(static_cast<float>(_realPoints));
    }
    const int increase = State.CurrentProgress - _currentPoints;
    _amountIncrese->SetText(increase < 1 ? "" : Format("+{}", increase));
    // Set by the last progress signal and used up by one render, which jumps to the end and skips
    // the collect animation.
    if (_redeemingAll) {
        _currentPoints = _realPoints;
        SetProgress(static_cast<float>(_realPoints));
        _redeemingAll = false;
    } else if (State.AnimationState == EventPanelAnimationState::Rewarded &&
               _lastState != EventPanelAnimationState::Rewarded) {
        SetProgress(static_cast<float>(_currentPoints));
        _rewardAnimator->PlayAnimation(speed);
    }
    // Remembered so that further renders in the Rewarded state don't restart the collect
    // animation.
    _lastState = State.AnimationState;
}

void EventPanelAnimationView::StartProgressAnimation(const AnimateSpinnerEventProgressSignal& signal) {
    if (signal.Data.Type != _eventType)
        return;
    _redeemingAll = signal.Data.RedeemingAll;
    _resetDelay = signal.Data.ResetDelay;
    StopTweening(false);
    _tweenInProgress = _tweeners->Create();
    _tweenInProgress->StartValue(static_cast<float>(signal.Data.From))
        .EndValue(static_cast<float>(signal.Data.To))
        .Duration(signal.Data.AnimDuration)
        .OnChange([this](float value) { SetProgress(value); })
        .OnStop([this] { StopTweening(true); })
        .Start();
}

void EventPanelAnimationView::StopTweening(bool reset) {
    // The member is emptied before the stop, so a call that returns here through `OnStop` finds no
    // tween to stop again.
    if (const auto tween = std::exchange(_tweenInProgress, nullptr))
        tween->Stop();
    if (!reset)
        return;
    _currentPoints = _realPoints;
    // The gain has been played into the bar.
    if (State.CurrentProgress - _currentPoints < 1)
        _amountIncrese->SetText("");
    // Only a full bar goes on to the delayed reset.
    if (_realPoints != State.MaxProgress)
        return;
    StopRewardDelayRoutine();
    _rewardDelayRoutine = Tween(this).AppendInterval(_resetDelay).AppendCallback([this] {
        _currentPoints = 0;
        _progressBar->SetFillAmount(0);
    });
}

void EventPanelAnimationView::StopRewardDelayRoutine() {
    _rewardDelayRoutine.Kill();
    _rewardDelayRoutine = {};
}

void EventPanelAnimationView::DoFullProgressAnimation(const AnimateEventBadgeFullSignal& signal) {
    if (signal.Type == State.Type)
        _animator->SetTrigger(Collecting);
}

void EventPanelAnimationView::TryResetProgress(const CheckEventBadgeProgressSignal& signal) {
    if (signal.Type != _eventType)
        return;
    // Types with travel goals restart from empty; the others are redrawn at the points last
    // settled.
    if (TlEventTypeExtensions::HasTravelGoals(_eventType)) {
        _currentPoints = 0;
        SetProgress(0);
    } else {
        SetProgress(static_cast<float>(_currentPoints));
    }
}

void EventPanelAnimationView::AnimationFinished() {
    UIViewExtensions::Send(*this, EventRewardDone, State, "");
}
