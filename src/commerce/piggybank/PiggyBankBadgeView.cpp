/*
 * Keeps the piggy bank badge in step with its state, the clock and the progress signal. A state
 * change redraws the title and the full or threshold marks at once, but holds back the amount and
 * bar. The progress signal starts the collecting animation, and the animation's end draws the held
 * values.
 */
#include "commerce/piggybank/PiggyBankBadgeView.h"

#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(PiggyBankBadgeView);

void PiggyBankBadgeView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
    _animator->OnEvent("AnimationFinished", this, &PiggyBankBadgeView::OnAnimationDone);
}

void PiggyBankBadgeView::OnEnable() {
    UIView::OnEnable();
    // Paired with `OnDisable`, so a disabled badge gets no progress signals.
    _signals->Subscribe<PiggyBankProgressedSignal>(this, &PiggyBankBadgeView::OnProgressed);
}

void PiggyBankBadgeView::OnDisable() {
    _signals->Unsubscribe<PiggyBankProgressedSignal>(this);
}

void PiggyBankBadgeView::Update() {
    UIView::Update();
    // Runs each frame but rewrites the text only when the second changes; the initial -1 makes the
    // first frame write it.
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        _timer->SetText(DateTimeExtensions::ToShortTimeString(Countdown::Left(State.TimeEnd)));
}

void PiggyBankBadgeView::Render() {
    // An empty bank lifts the hold, so the zero amount and empty bar appear without an animation.
    if (State.FillAmount == 0 && State.CurrentAmount == 0)
        updateOnce = false;
    // After this first drawing, new amounts wait for the animation. With 100 on show and a state
    // of 150, the label stays at 100 until `OnAnimationDone` writes 150.
    if (!updateOnce) {
        _coinIcon->SetActive(State.Type == CurrencyType::Coins);
        _energyIcon->SetActive(State.Type == CurrencyType::Energy);
        _currentAmount->SetText(NumberExtensions::PrettyString(State.CurrentAmount));
        _progressBar->SetFillAmount(State.FillAmount);
        updateOnce = true;
    }
    _title->SetText(State.Title);
    _animator->SetBool(AnimEventFull, State.FullBank);
    _checkmarkObject->SetActive(State.ThresholdReached);
    _fullState->SetActive(State.FullBank);
    _nonFullState->SetActive(!State.FullBank);
}

void PiggyBankBadgeView::OnProgressed(const PiggyBankProgressedSignal& signal) {
    // A full bank plays no collecting animation.
    if (State.FullBank)
        return;
    _addedAmount->SetText("+" + NumberExtensions::PrettyString(signal.Amount));
    _animator->SetTrigger(AnimEventCollect);
}

void PiggyBankBadgeView::OnAnimationDone() {
    _currentAmount->SetText(NumberExtensions::PrettyString(State.CurrentAmount));
    _progressBar->SetFillAmount(State.FillAmount);
}
