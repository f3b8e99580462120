/*
 * Turns the camera transform of the customize room around Y while a button is held, then eases it
 * home. Button events only set flags; Update does the turning frame by frame, finishes a tap's
 * turn after the release, and starts the way home once the turning ends.
 */
#include "game/altbuilding/model/RotationView.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "ui/events/ButtonDelegate.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(RotationView);

RotationView::RotationView() : _buttonLeft("TurnLeft"), _buttonRight("TurnRight") {}

void RotationView::Configure(const Markup& markup) {
    markup.Read("speed", _rotationSpeed);
    markup.Read("home-delay", _rotationHomeDelay);
    markup.Read("home-duration", _rotationHomeDuration);
    markup.Read("tap-turn", _tapTurn);
}

void RotationView::OnCreated() {
    const auto connect = [this](ButtonDelegate& button, RotationDirection direction) {
        button.OnDown.Add(this, [=, this] { OnButton(direction, true); });
        button.OnUp.Add(this, [=, this] { OnButton(direction, false); });
    };
    connect(*_buttonLeft, RotationDirection::Left);
    connect(*_buttonRight, RotationDirection::Right);
    _signal->Subscribe<HideUiSignal>(this, [this](const HideUiSignal& signal) {
        if (signal.Everything)
            Object().SetActive(!signal.Hide);
    });
}

void RotationView::OnButton(RotationDirection direction, bool pressed) {
    // The camera is looked up at a press, until one is found, and its angle at that moment becomes
    // home. Without a room the press is dropped.
    if (!_targetCamera) {
        const auto* room = _modelSceneService->Room(CharacterScene::LocationCustomize);
        _targetCamera = room ? room->GetCameraTransform() : nullptr;
        if (!_targetCamera)
            return;
        _defaultRotation = _targetCamera->Rotation().Y;
    }
    _held = pressed;
    if (pressed) {
        _rotating = true;
        _direction = direction;
        _turned = 0;
    }
}

void RotationView::Update() {
    if (!_targetCamera)
        return;
    if (_rotating) {
        _shouldReturnToDefault = true;
        // A new press interrupts the way home, which would otherwise set the angle in competition
        // with this turn.
        _sequence.Kill();
        float step = _rotationSpeed * Time::Delta();
        // After the release only the rest of the tap's turn remains: with 358 of 360 degrees done,
        // a step of 5 is cut to 2. If holding has already passed 360, the step is 0 and the turn
        // ends.
        if (!_held)
            step = std::clamp(_tapTurn - _turned, 0.f, step);
        _turned += step;
        SetAngle(_targetCamera->Rotation().Y + static_cast<float>(_direction) * step);
        _rotating = _held || _turned < _tapTurn;
    } else if (std::exchange(_shouldReturnToDefault, false)) {
        ReturnToDefault();
    }
}

void RotationView::ReturnToDefault() {
    // Brings the start within half a turn of home. With home at 10 and the camera at 300, the
    // remainder is -70, so the tween runs from -60 to 10 and not back through 290 degrees.
    const float shortWayRound =
        _defaultRotation + std::remainder(_targetCamera->Rotation().Y - _defaultRotation, 360.f);
    _sequence = Tween(this)
                    .AppendInterval(_rotationHomeDelay)
                    .Append(Motion::Value(shortWayRound, _defaultRotation, _rotationHomeDuration,
                                          [this](float degrees) { SetAngle(degrees); }));
}

void RotationView::OnDisable() {
    // Stops the tween before the angle is put straight back to home.
    _sequence.Kill();
    _rotating = _held = false;
    SetAngle(_defaultRotation);
}

void RotationView::SetAngle(float degrees) const {
    if (_targetCamera)
        _targetCamera->SetRotation({0, degrees, 0});
}
