#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Camera;
class Canvas;
class Graphic;
class Space;

/// What an object inherits from the canvases, groups and masks above it.
struct DrawState {
    static constexpr Rect Unclipped{{-1e6f, -1e6f}, {1e6f, 1e6f}};

    int Layer = 0;
    int Order = 0;
    float Opacity = 1;
    /// Drawn without colour.
    bool Grey = false;
    /// In world space.
    Rect Clip = Unclipped;
    bool InsideCanvas = false;
    bool SortsByDepth = false;
    bool Hidden = false;
    bool BlocksRaycasts = true;
};

/// A component that has a say in drawing. Derive from `Graphic` to draw something new.
class Drawable : public Component {
public:
    /// Changes how the object and those below it are drawn. Also called while the component is disabled.
    virtual void Affect(DrawState& state) const {}
    Drawable* AsDrawable() final { return this; }
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Camera* AsCamera() { return nullptr; }
    virtual Canvas* AsCanvas() { return nullptr; }
    virtual Space* AsSpace() { return nullptr; }
};
