/*
 * Flies the view's children one by one to a point on screen when its state asks for it, keeping
 * the running tweens so that a new request or disabling the view can stop them.
 */
#include "game/altbuilding/tasks/TrailingAnimationView.h"

#include "ui/audio/VibrationController.h"

REGISTER_COMPONENT(TrailingAnimationView);

void TrailingAnimationView::Render() {
    // Taking the flag makes the request one-shot: rendering the same state again does not restart
    // the flight.
    if (!std::exchange(State->AnimateCoins, false))
        return;
    // This also empties the list of flights, whose size sets each coin's delay: 0, then one gap,
    // then two.
    OnDisable();
    for (SceneObject* coin : Object().Children())
        _flights.push_back(Fly(*coin, State->DelayBetweenCoins * _flights.size()));
}

void TrailingAnimationView::OnDisable() {
    for (const Tween& flight : std::exchange(_flights, {}))
        flight.Kill();
    for (SceneObject* coin : Object().Children())
        coin->SetActive(false);
}

Tween TrailingAnimationView::Fly(SceneObject& coin, float delay) {
    const auto place = [&coin, origin = Object().ScreenPosition(), target = State->DestinationPosition](float t) {
        coin.SetActive(true);
        // Sideways first and downwards last, which makes an arc.
        coin.SetScreenPosition({Lerp(origin.X, target.X, t * (2 - t)), Lerp(origin.Y, target.Y, t * t)});
    };
    return Tween(this)
        .AppendInterval(delay)
        .Append(Motion::Value(0, 1, State->DurationForSingleCoin, place, Ease::Linear))
        .OnComplete([this, &coin] {
            coin.SetActive(false);
            _vibration->Vibrate(VibrationController::TYPE::COIN_TRICKLE);
        });
}
