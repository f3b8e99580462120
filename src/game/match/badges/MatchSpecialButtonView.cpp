/*
 * Shows how many charges of one special are held, reports a press as a signal, and plays the
 * animations for gaining, using and paying out charges. The public animation methods run a private
 * coroutine through `StartRoutine`, which lets `ResetButton` stop them together. `SetAmount` sets
 * the text and also decides whether a press counts. `FlyBomb` leaves its object active at the
 * target, and `PlayActivation` hides that object when its own animation ends.
 */
#include "game/match/badges/MatchSpecialButtonView.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/async/EachFrame.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/widgets/Button.h"
#include "game/match/PairtileService.h"
#include "game/match/badges/MatchSpecialBadgeView.h"
#include "game/match/badges/SpecialBadges.h"
#include "game/match/board/CardData.h"
#include "game/match/board/Pairtile.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/panels/AnimatorWaits.h"
#include "game/match/signals/ViewSignals.h"

REGISTER_COMPONENT(MatchSpecialButtonView);

MatchSpecialButtonView::MatchSpecialButtonView() = default;

void MatchSpecialButtonView::Configure(const Markup& markup) {
    markup.Read("special", _type);
}

void MatchSpecialButtonView::OnCreated() {
    _button->Clicked.Add(this, &MatchSpecialButtonView::OnPressed);
}

void MatchSpecialButtonView::OnPressed() {
    // A press is dropped while the count is zero or an animation is playing. Firing the signal
    // changes neither the count nor `_active`.
    if (_canActivate && !_queueService->AnyPlaying())
        _signal->Fire(ClickOnSpecialPowerUp{_type});
}

void MatchSpecialButtonView::SetAmount(int amount) {
    _canActivate = amount > 0;
    _amountTitle->SetText(std::to_string(amount));
    _container->SetActive(_canActivate);
}

void MatchSpecialButtonView::ToggleActiveState() {
    _active = !_active;
    // The opposite trigger is cleared first, so that two quick toggles do not leave both of them
    // pending.
    _mainAnimator->ResetTrigger(_active ? "Deactivate" : "Activate");
    _mainAnimator->SetTrigger(_active ? "Activate" : "Deactivate");
}

void MatchSpecialButtonView::ResetButton() {
    // Stopping comes first, since a `FlyCharge` still under way would later write its own amount
    // over the zero. A stopped routine does not reach the line that hides its object, so both
    // objects are hidden here.
    StopAllRoutines();
    _animatedObject->SetActive(false);
    _activationAnimator->Object().SetActive(false);
    _active = false;
    _mainAnimator->SetTrigger("Reset");
    SetAmount(0);
}

Async<> MatchSpecialButtonView::AddPowerUp(Pairtile& pairtile, int newAmount, const AnimationCurve& curve) {
    // Without a badge of this type there is no flight, and the count stays as it is.
    const MatchSpecialBadgeView* badge = pairtile.SpecialBadges->GetBadgeView(_type);
    return badge ? StartRoutine(FlyCharge(Object().ToLocal(badge->Icon->ScreenPosition()), newAmount, curve))
                 : Async<>();
}

// `curve` is taken by value because the coroutine goes on after the caller's reference may have
// ended.
Async<> MatchSpecialButtonView::FlyCharge(Vec2 start, int newAmount, AnimationCurve curve) {
    _animatedObject->SetActive(true);
    co_await EachFrame(*this, curve.EndTime(), [&](float elapsed) {
        _animatedObject->SetAnchoredPosition(Lerp(start, {}, curve.Evaluate(elapsed)));
    });
    _animatedObject->SetActive(false);
    // The new count, and with it the right to press, comes only once the charge has landed.
    SetAmount(newAmount);
}

Async<> MatchSpecialButtonView::BombTravel(Ref<CardData> card, const AnimationCurve& curve) {
    // Without a card there is nowhere to fly, and the caller gets an empty result to await.
    if (!card)
        return {};
    // A card's pivot is its top left corner and y points up, so its middle lies half a width to
    // the right and half a height down, hence the minus.
    const Vec2 middle{PairtileService::TileWidth * 0.5f, PairtileService::TileHeigth * -0.5f};
    return StartRoutine(FlyBomb(Object().ToLocal(card->Card().ToWorld(middle)), curve));
}

Async<> MatchSpecialButtonView::FlyBomb(Vec2 target, AnimationCurve curve) {
    SceneObject& bomb = _activationAnimator->Object();
    bomb.SetAnchoredPosition({});
    bomb.SetActive(true);
    _activationAnimator->SetTrigger("BombTravel");
    // The trigger needs the rest of the frame to take effect. Read sooner, `CurrentState` could
    // still give the length of the state before.
    co_await EndOfFrame();
    co_await EachFrame(*this, _activationAnimator->CurrentState().Length,
                       [&](float elapsed) { bomb.SetAnchoredPosition(Lerp({}, target, curve.Evaluate(elapsed))); });
}

Async<> MatchSpecialButtonView::BombExplode() {
    return StartRoutine(PlayActivation("BombExplode"));
}

Async<> MatchSpecialButtonView::MagnetUse() {
    return StartRoutine(PlayActivation("MagnetUse"));
}

Async<> MatchSpecialButtonView::PlayActivation(std::string trigger) {
    _activationAnimator->Object().SetActive(true);
    co_await PlayTrigger(*this, _activationAnimator.Get(), std::move(trigger));
    _activationAnimator->Object().SetActive(false);
}

Async<> MatchSpecialButtonView::CollectUnused(int coinReward, float delay) {
    return StartRoutine(PayUnused(coinReward, delay));
}

Async<> MatchSpecialButtonView::PayUnused(int coinReward, float delay) {
    co_await Delay(delay);
    _unusedReward->SetText(Format("+{}", coinReward));
    // Only the text changes here: `SetAmount(0)` would hide the container as well.
    _amountTitle->SetText("0");
    co_await PlayTrigger(*this, _mainAnimator.Get(), "UnusedReward");
}
