/*
 * Draws the tier rows and the running bar of a tiered travel window. Each new state puts the bar
 * at its start position, and a tween then feeds intermediate positions to UpdateWidth, which moves
 * the bar and the amount and reports the tiers passed. ProgressAnimDone follows when the tween
 * completes, or at once when there is no distance to run. _tiersReached carries the count between
 * these steps.
 */
#include "events/travel/TieredTravelViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Motion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Slider.h"
#include "events/travel/TieredTravelBar.h"
#include "net/Countdown.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

#include <cmath>

REGISTER_COMPONENT(TieredTravelTierView);
REGISTER_COMPONENT(TieredTravelTiersGroupView);
REGISTER_COMPONENT(TieredTravelVisualView);

namespace {

std::string TitleOf(TlEventType type) {
    const auto two = [](const char* first, const char* second) { return Localize(first) + " " + Localize(second); };
    switch (type) {
    case TlEventType::TieredTravel1: return two("ILove", "Tasking");
    case TlEventType::TieredTravel2: return two("Task", "InTime");
    case TlEventType::TieredTravel3: return two("Master", "Achiever");
    case TlEventType::TieredTravel4: return two("Go", "Getter");
    default: return "";
    }
}

std::string TimeLeft(DateTime end) {
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(end)));
}

} // namespace

void TieredTravelTierView::Render() {
    _rewards->SetState(State->Rewards);
    _tierTitle->SetText(NumberExtensions::PrettyString(State->Goal, 1000));
    _completedCheck->SetActive(State->Completed);
    if (CanvasGroup* group = Object().GetComponent<CanvasGroup>())
        group->SetAlpha(State->Completed ? 0.5f : 1.0f);
    Animator* animator = Object().GetComponent<Animator>();
    switch (State->AnimType) {
    case TierAnimType::Hide:
        if (animator)
            animator->SetTrigger("Hide");
        break;
    case TierAnimType::Completed:
        // The check goes on here even while State->Completed is false, so a tier can play its
        // completion.
        _completedCheck->SetActive(true);
        if (animator)
            animator->SetTrigger("Completed");
        break;
    case TierAnimType::Show:
        _delay.Kill();
        // The animator is looked up again when the delay ends instead of being held across the
        // wait. Killing the previous tween first keeps two quick renders from firing the trigger
        // twice.
        _delay = Tween(this).AppendInterval(State->ShowDelay).AppendCallback([this] {
            if (Animator* shown = Object().GetComponent<Animator>())
                shown->SetTrigger("Show");
        });
        break;
    case TierAnimType::None: break;
    }
}

void TieredTravelVisualView::ShowBar(float value) {
    _allTierProgressFill->SetFillAmount(value);
    // Set without notifying, so that moving the slider from code raises no change event.
    _slider->SetValueWithoutNotify(value);
}

void TieredTravelVisualView::Render() {
    _tiers->SetState(State.Tiers);
    _currentTierProgressText->SetText(NumberExtensions::PrettyString(State.TotalAmountStart, 1000));
    ShowBar(State.AllTierStartProgress);
    // Has to be reset before the bar moves, because UpdateWidth passes it to TiersReached and the
    // end event sends it.
    _tiersReached = State.TiersCompleted;
    _timeLeft->SetText(TimeLeft(State.TimeEnd));
    _title->SetText(TitleOf(State.Type));
    _sequence.Kill();
    _sequence = {};
    const float from = State.AllTierStartProgress;
    const float to = State.AllTierProgress;
    if (std::abs(to - from) > 0.0001f) {
        // A run over at most half the bar takes 2.5 seconds and a longer one 5. From 0.2 to 0.6 is
        // 0.4, so with the 0.8 second wait it ends after 3.3 seconds.
        const float duration = to - from <= 0.5f ? 2.5f : 5.0f;
        _sequence = Tween(this)
                        .AppendInterval(0.8f)
                        .Append(Motion::Value(from, to, duration, [this](float value) { UpdateWidth(value); }))
                        .OnComplete([this] { UIViewExtensions::Send(*this, ProgressAnimDone, _tiersReached); });
    } else {
        ShowBar(to);
        _currentTierProgressText->SetText(NumberExtensions::PrettyString(State.TotalAmount, 1000));
        UIViewExtensions::Send(*this, ProgressAnimDone, _tiersReached);
    }
}

void TieredTravelVisualView::UpdateWidth(float value) {
    ShowBar(value);
    // Guards the division below. The amount is the end amount scaled by value over the end
    // position, but never less than the start amount: with an end of 0.8 and 400 in total, a value
    // of 0.4 gives 200, and a start amount of 250 would show 250 instead.
    if (State.AllTierProgress > 0) {
        const auto shown =
            static_cast<int64_t>(RoundHalfEven(static_cast<double>(value / State.AllTierProgress) * State.TotalAmount));
        _currentTierProgressText->SetText(
            NumberExtensions::PrettyString(std::max<int64_t>(shown, State.TotalAmountStart), 1000));
    }
    for (const int count : TieredTravelBar::TiersReached(value, State.TierThresholds, _tiersReached))
        UIViewExtensions::Send(*this, TierReached, count);
}

void TieredTravelVisualView::Update() {
    UIView::Update();
    const int64_t second = ServerTime::Now().ToUnixTimestamp();
    // Rebuilds the countdown text only when the server second changes, not on every frame.
    if (second != _shownSecond) {
        _shownSecond = second;
        _timeLeft->SetText(TimeLeft(State.TimeEnd));
    }
}
