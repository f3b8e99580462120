#pragma once

#include "ui/views/ObjectUIView.h"

class Button;
class Label;

struct AltPlayButtonViewData : ObjectViewData {
    int Level = 0;
    /// The number alone.
    bool Short = false;
};

/// The button that leads to the next level.
class AltPlayButtonView : public ObjectUIView<AltPlayButtonViewData> {
public:
    static constexpr const char* EventPlayButtonClick = "PLAY_LEVEL";

    AltPlayButtonView();

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void OnCreated() override;
    void Render() override;

    Child<Button> _button;
    Child<Label> _levelText{"Text"};
};
