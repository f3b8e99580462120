/*
 * Frames and lights the model scene. A signal picks one of two camera setups, enabling the light
 * component hands its colour to the service that places figures, and a free function shifts a
 * figure in depth on screens of unusual proportions.
 */
#include "game/altbuilding/model/PerspectiveCameraSettings.h"

#include "engine/base/Markup.h"
#include "engine/ui/Camera.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/scenes/AltSceneSelector.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(PerspectiveCameraSettings);
REGISTER_COMPONENT(AmbientLighting);

void PerspectiveCameraSettings::AdjustCamera(const SetPerspectiveCameraSignal& signal) {
    // The new type is stored even when nothing else happens; a repeated type leaves the camera as
    // it is.
    if (std::exchange(_currentScene, signal.Type) == signal.Type)
        return;
    const CameraSettings settings = signal.Type == PerspectiveSceneType::Main
                                        ? CameraSettings{.Position = {0, 2.3f, 91}, .LensShift = {0, -.205f}}
                                        : CameraSettings{};
    Object().SetLocalPosition(settings.Position);
    Object().SetRotation(settings.Rotation);
    Object().SetScale(settings.Scale);
    auto& camera = Object().RequireComponent<Camera>();
    // Degrees times pi / 360 is half the angle in radians: an FOV of 90 gives tan(45°) = 1 and so
    // a zoom of 1.
    camera.SetZoom(1 / std::tan(settings.FOV * std::numbers::pi_v<float> / 360));
    camera.SetOffset(settings.LensShift * Object().Size());
}

void AmbientLighting::Configure(const Markup& markup) {
    markup.Read("env-color", _envColor);
}

void AmbientLighting::OnEnable() {
    _modelSceneService->AmbientLight = _envColor;
}

void ModelAdjuster::AdjustCharacterBasedOnTab(std::string_view tab, SceneObject& model, float aspect) {
    constexpr float TOLERANCE = .005f, DEFAULT_ASPECT = 9.f / 19, MAIN_ADJUST = .009f, CHARACTER_ADJUST = -.02f;
    const float difference = DEFAULT_ASPECT - aspect;
    if (std::abs(difference) <= TOLERANCE || (tab != AltBuildingTab::Main && tab != AltBuildingTab::Character))
        return;
    const float adjust = tab == AltBuildingTab::Main ? MAIN_ADJUST : CHARACTER_ADJUST;
    Vec3 position = model.LocalPosition();
    // On the main tab an aspect of 9 / 16 gives a difference of about -.089, so Z grows by the
    // factor 1.080; 9 / 21 gives .045 and the factor .964. The factor applies to the current Z, so
    // a second call on the same model scales it again.
    position.Z *= 1 - (difference > 0 ? difference - adjust : difference + adjust);
    model.SetLocalPosition(position);
}
