#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/SceneObject.h"

class ModelSceneService;

// How the model scene is framed and lit.

NAMED_ENUM(PerspectiveSceneType, None = 0, Main, Actor, Raid);

struct SetPerspectiveCameraSignal {
    PerspectiveSceneType Type = PerspectiveSceneType::None;
};

struct CameraSettings {
    Vec3 Position{0, 0, 91.6f};
    Vec3 Rotation;
    Vec3 Scale{1, 1, 1};
    float FOV = 90;
    /// In heights and widths of the picture.
    Vec2 LensShift;
};

/// Places the camera on its object for a kind of scene. Nothing subscribes it, so the template's placement stands.
class PerspectiveCameraSettings final : public Component {
public:
    void AdjustCamera(const SetPerspectiveCameraSignal& signal);

private:
    PerspectiveSceneType _currentScene = PerspectiveSceneType::None;
};

/// Sets the light on the figures to `env-color` whenever it is enabled.
class AmbientLighting final : public Component {
    void Configure(const Markup& markup) override;
    void OnEnable() override;

    Inject<ModelSceneService> _modelSceneService;
    Color _envColor{1, 1, 1, 1};
};

namespace ModelAdjuster {

/// Moves a figure in depth, to make up for a screen whose width over height is not 9 / 19.
void AdjustCharacterBasedOnTab(std::string_view tab, SceneObject& model, float aspect = CanvasSize.X / CanvasSize.Y);

} // namespace ModelAdjuster
