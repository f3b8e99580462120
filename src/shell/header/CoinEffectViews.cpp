/*
 * Plays the effects of gained coins: the flight of coins, with a vibration and an event as they
 * land, and the "+N" text.
 */
#include "shell/header/CoinEffectViews.h"

#include "core/extensions/NumberExtensions.h"
#include "ui/audio/VibrationController.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SortingOrder.h"

REGISTER_COMPONENT(CoinAnimView);
REGISTER_COMPONENT(CoinsVisualAnimationView);

void CoinAnimView::OnCreated() {
    _coinAnim->ParticleArrived.Add(this, &CoinAnimView::OnParticleArrived);
}

// Each render spawns every order in the list, so rendering the same list again repeats the
// flights.
void CoinAnimView::Render() {
    for (const AnimationSpawn& order : State->Animations)
        _coinAnim->SpawnFrom(order);
}

void CoinAnimView::OnParticleArrived(int which) {
    _vibrationController->Vibrate(VibrationController::TYPE::COIN_TRICKLE);
    const bool isFirst = which == DirectedCurrencyParticleHost::FIRST_PARTICLE;
    UIViewExtensions::Send(*this, isFirst ? "FIRST_ARRIVAL" : "LAST_ARRIVAL", State, {});
}

void CoinsVisualAnimationView::Render() {
    if (_canvas)
        _canvas->SetSortingOrder(State->OverrideSorting ? SortingOrder::OverPopups : SortingOrder::Header);
    // The canvas order is applied even without a gain, but a count of 0 must not float up as "+0".
    if (State->Count <= 0)
        return;
    _text->SetText("+" + NumberExtensions::PrettyString(State->Count));
    _animator->SetTrigger("AddCoins");
}
