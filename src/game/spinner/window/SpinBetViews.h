#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/views/ViewContracts.h"

#include <string>

class Animator;
class AsyncProcessor;
class Button;
class Label;
class SignalBus;
struct OnSectionScrollDoneSignal;

// The bet panel that the spinners share, and the notices that announce bets.

/// When an idle bet panel draws the eye again: looked at once a second of play, and due every `timeoutSeconds` of the
/// game clock.
class BetPanelNudge {
public:
    bool Due(int timeoutSeconds);

private:
    int64_t _lastSecond = -1;
    DateTime _lastAnimated;
};

NAMED_ENUM(SpinnerBetButtonType, BetButton = 0, PlusButton = 1, MinusButton = 2);

/// One bet button: a level of the bet, or the plus or minus step.
struct SpinnerBetButtonViewData {
    /// The bet index of a level's button; 0 for the steps.
    int Index = 0;
    std::string Title;
    bool Selected = false;
    bool Clickable = false;
    bool Locked = false;
    SpinnerBetButtonType ButtonType = SpinnerBetButtonType::BetButton;
    bool Disabled = false;

    bool operator==(const SpinnerBetButtonViewData&) const = default;
};

/// A press sends "SPIN BET UPDATE" with the button's state, which the spinner's controller handles.
class SpinnerBetButtonView : public UIView<SpinnerBetButtonViewData> {
public:
    static constexpr const char* SpinBetUpdate = "SPIN BET UPDATE";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Button> _clickButton;
    OptionalChild<Label> _multiplierText{"Title"};
    OptionalChild<SceneObject> _normalBackground{"Normal"};
    OptionalChild<SceneObject> _activeBackground{"Active"};
    OptionalChild<SceneObject> _transparentBackground{"Transparent"};
    OptionalChild<SceneObject> _lockedIcon{"Locked"};
};

/// A row of bet buttons, one for each state it is given.
class SpinnerBetButtonGroupView final : public UIGroupView<SpinnerBetButtonViewData> {};

struct SpinBetGroupViewData {
    bool Disabled = false;
    int RowCount = 0;
    std::string SelectedBetTitle;
    std::string MaxBetTitle;
    /// Carried for the controllers: the panel clears its unlock text.
    std::string UnlockAtTitle;
    bool LockedState = false;
    /// The bigger-bet hint shows, and repeats its animation.
    bool SuperBetPanel = false;
    bool MaxBet = false;
    int SuperBetAnimationTimeout = 0;
    /// The plate behind the highest bet shows.
    bool EnableBackground = false;
    SpinnerBetButtonViewData DecreaseButtonData;
    SpinnerBetButtonViewData IncreaseButtonData;

    bool operator==(const SpinBetGroupViewData&) const = default;
};

/// The selected bet between its minus and plus buttons, the highest bet below, and the hint that a bigger bet can be
/// afforded, which animates again every `SuperBetAnimationTimeout` seconds once it has shown.
/// Attributes: `unlock-hint` (while bets are locked, the panel tells when the next unlock comes in place of the highest
/// bet, on its plate).
class SpinBetGroupView : public UIView<SpinBetGroupViewData> {
public:
    static constexpr const char* AnimateTrigger = "Animate";
    static constexpr const char* ShowClip = "MaxBetInfoShow";

    void SetState(const ViewData& state) override;
    bool CanAnimate() const { return _canAnimate; }

private:
    void Configure(const Markup& markup) override;
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Update() override;
    void OnDisable() override;
    Async<> WaitForShow();
    void ResetAnimation();
    void HideParticles(const OnSectionScrollDoneSignal&);

    Child<SpinnerBetButtonView> _newDecreaseBetButton{"Minus"};
    Child<SpinnerBetButtonView> _newIncreaseBetButton{"Plus"};
    Child<Label> _chooseBetAmount{"Amount"};
    OptionalChild<Label> _chooseBetMax{"Max"};
    OptionalChild<Label> _chooseBetUnlockText{"Unlock"};
    OptionalChild<SceneObject> _superBetInfo{"SuperBet"};
    OptionalChild<SceneObject> _maxBetSelected{"MaxBetSelected"};
    OptionalChild<SceneObject> _particles{"Particles"};
    OptionalChild<SceneObject> _background{"BetHint"};
    OptionalChild<Animator> _animator;
    Inject<SignalBus> _signals;
    BetPanelNudge _nudge;
    bool _canAnimate = false;
    int _timeout = 20;
    float _showAnimationLenght = 0.5f;
    Async<> _showWait;
    bool _unlockHint = false;
};

struct SpinnerBetAvailableBubbleViewData : ObjectViewData {
    std::string Title;
    /// The super-bet bubble in place of the normal one.
    bool SpecialCase = false;
    AnimatorState AnimationState = AnimatorState::None;
};

/// The bubble that bigger bets are there: `Play` opens it, and it closes by itself; `ForceEnd` hides it at once.
class SpinnerBetAvailableBubble : public ObjectUIView<SpinnerBetAvailableBubbleViewData> {
public:
    static constexpr float NormalDelay = 3.0f;
    static constexpr float SuperBetDelay = 4.0f;

    bool Showing() const { return _delayInProgress; }

private:
    void Render() override;
    void OnDisable() override;
    void Hide();
    void FinishClose();

    OptionalChild<Label> _normalTitle{"NormalTitle"};
    OptionalChild<Label> _superBetTitle{"SuperTitle"};
    OptionalChild<SceneObject> _normalBubble{"Normal"};
    OptionalChild<SceneObject> _specialBubble{"Special"};
    OptionalChild<Animator> _animator;
    Inject<AsyncProcessor> _async;
    bool _delayInProgress = false;
    bool _specialCase = false;
};

struct SpinnerBetChangeNotificationViewData : ObjectViewData {
    std::string Title;
    AnimatorState AnimationState = AnimatorState::None;
};

/// The short notice that the bet changed, shown as the bubble is.
class SpinnerBetChangeNotification : public ObjectUIView<SpinnerBetChangeNotificationViewData> {
public:
    static constexpr float Delay = 1.5f;

    bool Showing() const { return _delayInProgress; }

private:
    void Render() override;
    void OnDisable() override;
    void Hide();
    void FinishClose();

    OptionalChild<Label> _title{"Title"};
    OptionalChild<SceneObject> _panel{"Panel"};
    OptionalChild<Animator> _animator;
    Inject<AsyncProcessor> _async;
    bool _delayInProgress = false;
};
