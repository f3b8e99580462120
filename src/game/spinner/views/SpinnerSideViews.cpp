/*
 * Draws the small displays around a spinner, with Render turning the current State into texts,
 * active flags and animator parameters. The bet badge, the reward label and the companion's hint
 * also remember what they showed last, because the right animation depends on the step from old to
 * new. Triggers and timers outlive a single render, so the code that shows something first
 * withdraws what an earlier call left pending.
 */
#include "game/spinner/views/SpinnerSideViews.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/base/Parse.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/TextEffects.h"

#include <algorithm>

REGISTER_COMPONENT(SpinningWinView);
REGISTER_COMPONENT(SpinnerRewardView);
REGISTER_COMPONENT(SpinnerCompanionView);
REGISTER_COMPONENT(SpinnerEnergyView);
REGISTER_COMPONENT(TimeTillNextEnergyView);
REGISTER_COMPONENT(SpinnerFacebookView);
REGISTER_COMPONENT(SpinnerRewardAnimationState);
REGISTER_COMPONENT(SpinRewardTextColor);

void SpinningWinView::OnEnable() {
    // Makes the first render with a bet after each enabling place the badge directly, since there
    // is no earlier display to animate from.
    _updateWithoutAnim = true;
    _animator->StateEntered.Add(this, &SpinningWinView::OnStateEntered);
    UIView::OnEnable();
}

void SpinningWinView::OnDisable() {
    _animator->StateEntered.Remove(this);
}

// The second half of a switch: MoveBetBadge leaves the old number on the label, and entering the
// next animator state replaces it with the current one.
void SpinningWinView::OnStateEntered(const AnimatorStateInfo& state) {
    _text->SetText(Localize("WinX", State.Win));
}

void SpinningWinView::Render() {
    // Before the first bet there is nothing to show, and the first bet is still shown without an animation.
    if (State.Win < 1)
        return _badge->SetActive(false);
    // MoveBetBadge activates the badge only in its plain branch, so a badge hidden by an earlier
    // render without a bet has to be activated here.
    _badge->SetActive(true);
    MoveBetBadge(*_animator, *_badge, *_text, State.Win, _oldValue, std::exchange(_updateWithoutAnim, false));
}

void MoveBetBadge(Animator& animator, SceneObject& badge, Label& text, int win, int& shown, bool plain) {
    if (plain) {
        // No badge for a bet of one: there is nothing to multiply.
        animator.SetBool("CloseOnly", win < 2);
        badge.SetActive(win > 1);
        shown = win;
    } else {
        // "CloseOnly" still describes the previous bet here, which is why it is read before it is
        // overwritten below. From 1 to 3 the badge opens with 3 on it at once; from 2 to 3 it
        // switches, and the label keeps 2 for now.
        if (animator.GetBool("CloseOnly")) {
            shown = win;
            animator.SetTrigger("Open");
        } else {
            animator.SetTrigger("Switch");
        }
        animator.SetBool("CloseOnly", win < 2);
    }
    // During a switch the old value stays until the animator has entered its next state.
    text.SetText(Localize("WinX", shown));
    shown = win;
}

void SpinnerRewardView::Render() {
    // The optional starts out unset, so even an empty first reward gets past this test. The same
    // text twice in a row does not restart the animation.
    if (_reward == State.Reward)
        return;
    _reward = State.Reward;
    if (!State.Reward.empty())
        return Show(State.Reward);
    // A coin value goes by itself.
    if (!std::exchange(_previousWasCoinValue, false))
        Hide();
}

void SpinnerRewardView::Show(const std::string& text) {
    // The text decides the kind of reward: one that parses as an integer counts as coins, is
    // formatted and gets a timer, and anything else is shown as it stands.
    const auto coins = ParseInt(text);
    // The timer of an earlier coin value would otherwise hide the new text too soon.
    _async->CancelCallback(this, &SpinnerRewardView::Hide);
    _label->SetText(coins ? NumberExtensions::PrettyString(*coins) : text);
    // A trigger stays set until a transition uses it, so a leftover "Off" could close the label
    // right after it opens.
    _animator->ResetTrigger("Off");
    _animator->SetTrigger("On");
    _previousWasCoinValue = coins.has_value();
    if (coins)
        _async->Delay(TimeSpan::FromSeconds(CoinSeconds), this, &SpinnerRewardView::Hide);
    _active = true;
}

void SpinnerRewardView::Hide() {
    // Keeps a second call from leaving an "Off" trigger behind for the next time the label is
    // shown.
    if (!_active)
        return;
    _async->CancelCallback(this, &SpinnerRewardView::Hide);
    _animator->ResetTrigger("On");
    _animator->SetTrigger("Off");
    _active = false;
}

void SpinnerCompanionView::Render() {
    // A multiplier of 150 gives "+50%", and 80 gives 0 instead of -20. The upper bound is kept
    // from going negative because std::clamp needs it to be no lower than the lower one.
    const int bonus = std::clamp(State.Multiplier - 100, 0, std::max(State.Multiplier, 0));
    _state->SetText(State.Activated ? Format("+{}%", bonus) : StringExtensions::ToUpper(Localize("OffDuty")));
    _onDuty->SetActive(State.Activated);
    _offDuty->SetActive(!State.Activated);
    // The index of the last hinted spin limits the hint to one render per spin: a later render
    // with the same index takes the other branch and hides it.
    if (State.Activated && State.HintActive && State.SpinIndex != _lastIndex) {
        ShowHint(State.HintText);
        _lastIndex = State.SpinIndex;
    } else {
        HideHint();
    }
}

void SpinnerCompanionView::ShowHint(const std::string& text) {
    if (text.empty())
        return;
    _async->CancelCallback(this, &SpinnerCompanionView::HideHint);
    _hintText->SetText(text);
    _hintActive = true;
    _hintAnimator->SetBool("Hide", false);
    _hintAnimator->SetBool("Show", true);
}

void SpinnerCompanionView::HideHint() {
    if (!_hintActive)
        return;
    _async->CancelCallback(this, &SpinnerCompanionView::HideHint);
    _hintActive = false;
    _hintAnimator->SetBool("Hide", true);
    _hintAnimator->SetBool("Show", false);
}

void SpinnerEnergyView::Render() {
    const int spins = State.Spins, most = State.MaxSpins;
    if (spins < most)
        _count->SetText(Format("{}/{}", spins, most));
    else if (spins == most)
        _count->SetText(Localize("Full"));
    else
        _count->SetText(Format("{}/{} + {}", most, most, spins - most));
    // The fill is an optional child. The casts avoid integer division, so 3 of 5 gives 0.6 and not
    // 0, and a maximum of 0 gives an empty bar instead of a division by zero.
    if (Image* fill = _fill.Get())
        fill->SetFillAmount(most > 0 ? static_cast<float>(spins) / static_cast<float>(most) : 0);
}

void TimeTillNextEnergyView::Render() {
    _label->Object().SetActive(!State.TimeTill.empty());
    _label->SetText(State.TimeTill);
}

void SpinnerFacebookView::Render() {
    _coins->SetText(NumberExtensions::PrettyString(State.Coins));
    _name->SetText(State.Username);
    if (State.User != _userId)
        _userId = State.User;
}

void SpinnerRewardAnimationState::Exited(const std::string& state) {
    // Calling an empty std::function throws, so without a listener the exit is dropped.
    if (!OnAnimationDone)
        return;
    if (state == "EventShow")
        OnAnimationDone(true);
    else if (state == "EventHide")
        OnAnimationDone(false);
}

void SpinRewardTextColor::Configure(const Markup& markup) {
    markup.Read("color", RewardColor);
}
