#pragma once

#include "engine/scene/Child.h"

class Camera;
class SignalBus;

/// Keeps a camera of the main scene from drawing until loading has ended.
class CameraReference final : public Component {
    void Start() override;

    Child<Camera> _camera;
    Inject<SignalBus> _signals;
};
