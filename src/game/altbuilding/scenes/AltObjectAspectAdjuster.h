#pragma once

#include "engine/scene/SceneObject.h"

/// Fits an object that was laid out for a screen of 1080 by 2280 to the canvas, once; with `unified-scaling="true"` it
/// keeps its shape. The canvas is letterboxed, so all of it is safe area.
class AltObjectAspectAdjuster final : public Component {
    void Configure(const Markup& markup) override;
    void Start() override;

    bool _unifiedScaling = false;
};
