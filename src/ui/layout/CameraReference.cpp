/*
 * Switches the camera off at `Start` and on again when `MainSceneReadySignal` arrives.
 */
#include "ui/layout/CameraReference.h"

#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Camera.h"

REGISTER_COMPONENT(CameraReference);

void CameraReference::Start() {
    _camera->SetEnabled(false);
    _signals->Subscribe<MainSceneReadySignal>(this, [this] { _camera->SetEnabled(true); });
}
