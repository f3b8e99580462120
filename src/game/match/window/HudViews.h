#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/views/ObjectUIView.h"

class Label;

struct CoinCounterViewData : ObjectViewData {
    int64_t CoinCount = 0;
};

class CoinCounterView : public ObjectUIView<CoinCounterViewData> {
    void Render() override;

    Child<Label> _count;
};

struct PairtileClickViewData {
    std::string EventPress;

    bool operator==(const PairtileClickViewData&) const = default;
};

/// An area whose event carries the pressed point, as a `Vec2` from its pivot with y pointing down.
class PairtileClickView : public UIView<PairtileClickViewData>, public IPointerClickHandler {
    void Render() override {}
    void OnPointerClick(const PointerEvent& event) override;
};
