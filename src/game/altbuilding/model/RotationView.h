#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Child.h"

class ButtonDelegate;
class ModelSceneService;
class SignalBus;

/// Turns the figure while "TurnLeft" or "TurnRight" is held, and lets her turn back afterwards. A tap, which is over
/// before she has turned far enough to be seen, still turns her by `tap-turn` degrees: once around.
/// `speed` is in degrees a second; `home-delay` and `home-duration` are seconds.
class RotationView final : public Component {
public:
    RotationView();

private:
    enum class RotationDirection { Left = -1, Right = 1 };

    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Update() override;
    void OnDisable() override;
    void OnButton(RotationDirection direction, bool pressed);
    void ReturnToDefault();
    void SetAngle(float degrees) const;

    Inject<SignalBus> _signal;
    Inject<ModelSceneService> _modelSceneService;
    Child<ButtonDelegate> _buttonLeft;
    Child<ButtonDelegate> _buttonRight;
    float _rotationSpeed = 300;
    float _rotationHomeDelay = .3f;
    float _rotationHomeDuration = .5f;
    float _tapTurn = 360;

    Ref<SceneObject> _targetCamera;
    float _defaultRotation = 0;
    RotationDirection _direction = RotationDirection::Left;
    bool _rotating = false;
    bool _held = false;
    /// Since the last press.
    float _turned = 0;
    bool _shouldReturnToDefault = false;
    Tween _sequence;
};
