#pragma once

#include "engine/animation/Tween.h"
#include "events/panels/EventPanelViewData.h"
#include "ui/anim/AnimationListeners.h"
#include "ui/anim/Tweener.h"

class Animator;
class Image;
class Label;
class SignalBus;
struct AnimateEventBadgeFullSignal;
struct AnimateSpinnerEventProgressSignal;
struct CheckEventBadgeProgressSignal;
struct EventSettings;

/// The bar of the simple event panel, with its "+n" and its collect animation. The bar moves when the event badge
/// hands its own animation on; the host steps the collect animation through `AnimationState`, and hears
/// "EVENT ANIMATION DONE" when it has played.
///
///     an `Image` "Fill", `Label`s "Value" and "Increase", an `Animator` with the trigger "Collecting", and a
///     `ProgressRewardAnimationListener` "Reward"
class EventPanelAnimationView final : public UIView<EventPanelAnimationViewData>, public IAnimationListener {
public:
    static constexpr const char* EventRewardDone = "EVENT ANIMATION DONE";
    static constexpr float _animatorSpeed = 1.5f;
    static constexpr std::string_view Collecting = "Collecting";

    void SetProgress(float points);
    void StartProgressAnimation(const AnimateSpinnerEventProgressSignal& signal);
    void StopTweening(bool reset);
    void DoFullProgressAnimation(const AnimateEventBadgeFullSignal& signal);
    void TryResetProgress(const CheckEventBadgeProgressSignal& signal);
    void AnimationFinished() override;
    void OnChange(float value) { SetProgress(value); }
    void StopRewardDelayRoutine();

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;

    Child<Image> _progressBar{"Fill"};
    Child<Label> _progressText{"Value"};
    Child<Label> _amountIncrese{"Increase"};
    Child<Animator> _animator;
    Child<ProgressRewardAnimationListener> _rewardAnimator{"Reward"};
    Inject<SignalBus> _signals;
    Inject<TweenerBuilder> _tweeners;
    std::shared_ptr<Tweener> _tweenInProgress;
    Tween _rewardDelayRoutine;
    TlEventType _eventType = TlEventType::None;
    bool _initialized = false;
    int _currentPoints = 0;
    int _realPoints = 0;
    float _resetDelay = 0;
    bool _redeemingAll = false;
    EventPanelAnimationState _lastState = EventPanelAnimationState::None;
};
