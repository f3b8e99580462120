#pragma once

#include "game/altbuilding/config/AltTaskConfig.h"
#include "ui/views/RefreshUIView.h"

enum class ZoomType { None, ZoomIn, ZoomOut };
enum class ZoomScene { None, Location, Character };

struct AltBuildingZoomViewData : ObjectViewData {
    bool CanZoom = false;
    TaskAddress Address;
    AltTaskDecorZoomIn ZoomIn;
    /// The view puts it back to `None` when it has arrived.
    ZoomType Type = ZoomType::None;
    ZoomScene Scene = ZoomScene::None;
};

/// Closes in on a decoration and back out, by moving its part "LocationZoom" or "CharacterZoom", and never shows what
/// lies beyond that picture's edge. `zoom-in` and `zoom-out` are the seconds that it takes.
class AltBuildingZoomView final : public RefreshUIView<AltBuildingZoomViewData> {
public:
    void Render() override;
    void ResetValues();
    /// The zoom that suits a decoration of this size.
    static float GetCorrectZoom(float size) { return size <= 400 ? 3 : size <= 850 ? 2 : size <= 1300 ? 1.3f : 1; }

private:
    void Configure(const Markup& markup) override;
    void Update() override;
    SceneObject* GetZoomView(ZoomScene scene) const;

    OptionalChild<SceneObject> _location{"LocationZoom"};
    OptionalChild<SceneObject> _character{"CharacterZoom"};
    float _zoomInTime = .4f;
    float _zoomOutTime = .4f;

    bool _animating = false;
    float _time = 0;
    float _zoomValue = 1;
    Vec2 _focusPosition;
};
