#pragma once

#include "engine/scene/SceneObject.h"

class Input;

/// Marks the main scene's canvas.
class CanvasReference final : public Component {
public:
    /// The last one to wake.
    static inline Ref<CanvasReference> Instance;

    /// In canvas units from the bottom left corner.
    Vec2 PointerPosition() const;
    Vec2 GetSize() const { return Object().Size(); }

private:
    void Awake() override { Instance = this; }

    Inject<Input> _input;
};
