#pragma once

#include "engine/ui/Canvas.h"
#include "ui/views/ObjectUIView.h"

struct CanvasViewData {
    bool CanvasDisabled = false;
    Event<> Dirtied;
};

/// Hides the canvas on or below it, whose contents keep updating.
class CanvasView final : public ObjectUIView<CanvasViewData> {
    void Render() override { _headerCanvas->SetEnabled(!State->CanvasDisabled); }

    Child<Canvas> _headerCanvas;
};
