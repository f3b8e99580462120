/*
 * Draws a progress bar by passing the state's fill to the image at each render; it starts empty.
 */
#pragma once

#include "engine/ui/Image.h"
#include "ui/views/UIView.h"

struct LoadingBarViewData {
    float Fill = 0;

    bool operator==(const LoadingBarViewData&) const = default;
};

/// A plain progress bar.
class LoadingBarView final : public UIView<LoadingBarViewData> {
public:
    void Render() override { _bar->SetFillAmount(State.Fill); }

private:
    Child<Image> _bar{"Fill"};
};
