/*
 * Moves one of two pictures towards a target scale and position, a share of the way on each frame.
 * Render picks the target from State and restarts the clock, Update does the moving, and
 * PlaceZoomed clamps each step so that the picture still fills its frame. On arrival Update writes
 * None back into State->Type, which a later Render takes as the order to put both pictures back to
 * scale 1.
 */
#include "game/altbuilding/screen/AltBuildingZoomView.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(AltBuildingZoomView);

namespace {

void PlaceZoomed(SceneObject& picture, Vec2 position, float scale) {
    // Half of the growth lies on either side: at scale 2 a picture 1000 wide may move 500 each
    // way. The max keeps the slack from going negative below scale 1, since std::clamp needs its
    // lower bound not to exceed the upper.
    const Vec2 slack = picture.Size() * (std::max(scale - 1, 0.f) / 2);
    picture.SetAnchoredPosition({std::clamp(position.X, -slack.X, slack.X), std::clamp(position.Y, -slack.Y, slack.Y)});
    picture.SetUniformScale(scale);
}

} // namespace

void AltBuildingZoomView::Configure(const Markup& markup) {
    markup.Read("zoom-in", _zoomInTime);
    markup.Read("zoom-out", _zoomOutTime);
}

SceneObject* AltBuildingZoomView::GetZoomView(ZoomScene scene) const {
    return scene == ZoomScene::Location ? _location.Get() : scene == ZoomScene::Character ? _character.Get() : nullptr;
}

void AltBuildingZoomView::Render() {
    const bool closingIn = State->Type == ZoomType::ZoomIn;
    if (closingIn && !State->CanZoom)
        return;
    if (State->Type == ZoomType::None)
        return ResetValues();

    const ZoomConfig config = closingIn ? State->ZoomIn.Config : ZoomConfig{.ZoomOffset = 1};
    _zoomValue = config.ZoomOffset;
    _focusPosition = config.Offset;
    if (closingIn && State->Scene != ZoomScene::Character)
        _focusPosition -= Vec2{_zoomValue, _zoomValue};
    _time = 0;
    _animating = true;
}

void AltBuildingZoomView::ResetValues() {
    _animating = false;
    for (SceneObject* picture : {_location.Get(), _character.Get()})
        if (picture)
            PlaceZoomed(*picture, {}, 1);
}

void AltBuildingZoomView::Update() {
    SceneObject* picture = _animating ? GetZoomView(State->Scene) : nullptr;
    if (!picture)
        return;
    _time += Time::Delta();
    const float remaining = (State->Type == ZoomType::ZoomIn ? _zoomInTime : _zoomOutTime) - _time;
    // Closes a growing share of the gap that is left, which gives an even pace. With .4 seconds
    // and frames of .1 the shares are 1/3, 1/2 and 1. Once no time remains the share is 1, which
    // also avoids a division by zero.
    const float share = remaining > 0 ? Clamp01(Time::Delta() / remaining) : 1;
    const Vec2 position = picture->AnchoredPosition();
    PlaceZoomed(*picture, position + (_focusPosition - position) * share,
                std::lerp(picture->Scale().X, _zoomValue, share));
    if (remaining <= 0) {
        _animating = false;
        State->Type = ZoomType::None;
    }
}
