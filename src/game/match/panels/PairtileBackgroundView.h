#pragma once

#include "engine/scene/Child.h"

class Image;

/// The wall and floor behind the board (Blueprints/Match/Background). It takes the taps that nothing above it does.
class PairtileBackgroundView : public Component {
public:
    PairtileBackgroundView();

    /// Changes both pictures at once, or fails and changes neither.
    Async<> LoadBackground(int chapter);

private:
    Child<Image> _backgroundTop{"Top"};
    Child<Image> _backgroundBottom{"Bottom"};
};
