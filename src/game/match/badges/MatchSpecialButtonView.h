#pragma once

#include "engine/scene/Child.h"
#include "game/match/records/CardTypes.h"

class AnimationCurve;
class CardData;
class AnimationQueueService;
class Animator;
class Button;
class Label;
class Pairtile;
class SignalBus;

/// Holds the earned magnets or bombs, and arms one when pressed: `special="Magnet"`.
/// Blueprints/Match/Specials has both, as "MagnetView" and "BombView".
class MatchSpecialButtonView : public Component {
public:
    MatchSpecialButtonView();

    void SetAmount(int amount);
    void ToggleActiveState();
    /// Disarms and empties it, and cancels whatever it plays.
    void ResetButton();

    /// A charge flies over from its badge. Both curves run over seconds.
    Async<> AddPowerUp(Pairtile& pairtile, int newAmount, const AnimationCurve& curve);
    Async<> BombTravel(Ref<CardData> card, const AnimationCurve& curve);
    Async<> BombExplode();
    Async<> MagnetUse();
    Async<> CollectUnused(int coinReward, float delay);

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnPressed();
    Async<> FlyCharge(Vec2 start, int newAmount, AnimationCurve curve);
    Async<> FlyBomb(Vec2 target, AnimationCurve curve);
    Async<> PlayActivation(std::string trigger);
    Async<> PayUnused(int coinReward, float delay);

    Inject<SignalBus> _signal;
    Inject<AnimationQueueService> _queueService;
    Child<SceneObject> _animatedObject{"Charge"};
    Child<Animator> _mainAnimator;
    Child<Animator> _activationAnimator{"Activation"};
    Child<Button> _button{"Button"};
    Child<SceneObject> _container{"Container"};
    Child<Label> _amountTitle{"Count"};
    Child<Label> _unusedReward{"UnusedReward"};
    MatchSpecialType _type = MatchSpecialType::None;
    bool _active = false;
    bool _canActivate = false;
};
