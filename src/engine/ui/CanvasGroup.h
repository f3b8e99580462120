#pragma once

#include "engine/ui/Drawable.h"

/// Fades a subtree, draws it without colour, and switches its controls off: `<CanvasGroup alpha="0.5" grey="true"
/// interactable="false" blocks-raycasts="false">`. A transparent group still takes touches.
class CanvasGroup final : public Drawable {
public:
    /// False if a group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Pictures and texts below it are drawn in shades of grey.
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// While this is off, touches pass through the whole subtree.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Affect(DrawState& state) const override;

private:
    void Configure(const Markup& markup) override;

    float _alpha = 1;
    bool _grey = false;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};
