#pragma once

#include "ui/views/ObjectUIView.h"

struct LevelTutorialViewData : ObjectViewData {
    LevelTutorialViewData() { Disabled = true; }

    /// Step 0 hides the panel. One that has no steps is shown with step 1.
    void Show(int step);

    int Step = 0;
    /// The item whose cards a step pictures, if it pictures any.
    int Card = 0;
};

/// A hint over the level. Its children are its steps, of which it shows one.
class LevelTutorialView : public ObjectUIView<LevelTutorialViewData> {
    void Render() override;
};
