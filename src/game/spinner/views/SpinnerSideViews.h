#pragma once

#include "engine/base/Math.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "ui/views/UIView.h"

class Animator;
class AsyncProcessor;
class Image;
class KilnTextWithFakeShadow;
class Label;
class SceneObject;
struct AnimatorStateInfo;

// The small views around a spinner: the bet badge, the reward label, the companion, the energy and its refill, and a
// friend's panel.

struct SpinningWinViewData {
    /// The bet multiplier. The controller always sets it, so that even x1 is a state of its own.
    int Win = 0;

    bool operator==(const SpinningWinViewData&) const = default;
};

/// The bet's badge: hidden at x1, it opens for a higher bet and switches between higher ones, showing the new value
/// once its animator has moved on.
class SpinningWinView : public UIView<SpinningWinViewData> {
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void OnStateEntered(const AnimatorStateInfo& state);

    Child<Label> _text{"Win"};
    Child<Animator> _animator;
    Child<SceneObject> _badge{"Badge"};
    int _oldValue = 1;
    bool _updateWithoutAnim = false;
};

/// Moves a bet's badge to `win`: at once when `plain` (shown only above x1), else by the animator, opening it from
/// closed or switching it. The text shows `shown`, the old value, until the animator enters its next state; `shown`
/// then holds `win`.
void MoveBetBadge(Animator& animator, SceneObject& badge, Label& text, int win, int& shown, bool plain);

struct SpinnerRewardViewData {
    bool Disabled = false;
    std::string Reward;

    bool operator==(const SpinnerRewardViewData&) const = default;
};

/// What the last spin brought. Coins show grouped and go by themselves after 1.25 s; any other text stays until an
/// empty one comes.
class SpinnerRewardView : public UIView<SpinnerRewardViewData> {
public:
    static constexpr double CoinSeconds = 1.25;

private:
    void Render() override;
    void Show(const std::string& text);
    void Hide();

    Child<Animator> _animator;
    Child<Label> _label{"Reward"};
    Inject<AsyncProcessor> _async;
    std::optional<std::string> _reward;
    bool _active = false;
    bool _previousWasCoinValue = false;
};

struct SpinnerCompanionViewData {
    bool Disabled = false;
    bool HintActive = false;
    std::string HintText;
    bool Activated = false;
    int SpinIndex = 0;
    /// Per cent: 150 adds half.
    int Multiplier = 100;

    bool operator==(const SpinnerCompanionViewData&) const = default;
};

/// The companion's badge: its bonus while on duty, and a hint once a spin.
class SpinnerCompanionView : public UIView<SpinnerCompanionViewData> {
    void Render() override;
    void ShowHint(const std::string& text);
    void HideHint();

    Child<Label> _state{"State"};
    Child<Animator> _hintAnimator{"Hint"};
    Child<Label> _hintText{"HintText"};
    Child<SceneObject> _onDuty{"OnDuty"};
    Child<SceneObject> _offDuty{"OffDuty"};
    Inject<AsyncProcessor> _async;
    bool _hintActive = false;
    int _lastIndex = -1;
};

struct SpinnerEnergyViewData {
    bool Disabled = false;
    int Spins = 0;
    int MaxSpins = 0;

    bool operator==(const SpinnerEnergyViewData&) const = default;
};

/// The energy against its maximum: "3/5", "Full", or "5/5 + 2" above it.
class SpinnerEnergyView : public UIView<SpinnerEnergyViewData> {
    void Render() override;

    Child<Label> _count{"Count"};
    OptionalChild<Image> _fill{"Fill"};
};

struct TimeTillNextEnergyViewData {
    bool Disabled = false;
    std::string TimeTill;

    bool operator==(const TimeTillNextEnergyViewData&) const = default;
};

/// The time to the next refill; no label without one.
class TimeTillNextEnergyView : public UIView<TimeTillNextEnergyViewData> {
    void Render() override;

    Child<Label> _label;
};

struct SpinnerFacebookViewData {
    bool Disabled = false;
    std::string Username;
    std::string User;
    int Coins = 0;

    bool operator==(const SpinnerFacebookViewData&) const = default;
};

/// A friend beside the spinner: name and coins.
class SpinnerFacebookView : public UIView<SpinnerFacebookViewData> {
    void Render() override;

    Child<Label> _coins{"Coins"};
    Child<KilnTextWithFakeShadow> _name;
    std::string _userId;
};

/// On an event panel's animator: leaving "EventShow" reports that the panel was shown, leaving "EventHide" that it
/// was hidden.
class SpinnerRewardAnimationState final : public AnimatorStateExitReporter {
public:
    std::function<void(bool)> OnAnimationDone;

private:
    void Exited(const std::string& state) override;
};

/// The colour of reward texts, as a piece of a template carries it: `color="#ffd84d"`.
class SpinRewardTextColor : public Component {
public:
    Color RewardColor = Color::Hex(0xffd84d);

private:
    void Configure(const Markup& markup) override;
};
