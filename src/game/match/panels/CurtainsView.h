#pragma once

#include "engine/scene/Child.h"

/// A curtain that is sewn from panels of a card's size: the children of "Rows" are its rows, and theirs its panels.
class CurtainsView : public Component {
public:
    /// In whole cards.
    void SetSize(int x, int y);

private:
    Child<SceneObject> _layersY{"Rows"};
};
