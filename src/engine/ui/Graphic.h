#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Drawable.h"

class Painter;

/// Something that is drawn and may be touched. All graphics read `color="#rrggbbaa"` and `raycast="false"`.
class Graphic : public Drawable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    /// A target takes the touches on its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The size that a layout should give it.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float width) { return 0; }

    /// Draws in the object's own space. It is not called in frames that nobody sees, so it must not drive any logic.
    virtual void Paint(Painter& painter) = 0;
    /// Contains all that `Paint` draws; a graphic whose bounds are out of sight is skipped.
    virtual Rect PaintBounds();
    /// Whether `Paint` covers the object's whole rectangle and lets nothing under it show through.
    virtual bool IsOpaque() const { return false; }

    Graphic* AsGraphic() final { return this; }
    /// The last frame in which a drawing of the screen met it within sight, though perhaps wholly transparent
    /// there; -1 if none has.
    int64_t SeenIn() const { return _seenIn; }
    void MarkSeen(int64_t frame) { _seenIn = frame; }

    /// Everything about the graphic may look otherwise: the engine calls it when the graphic is enabled and when its
    /// picture is replaced.
    virtual void SetAllDirty() {}
    /// An animation wrote values to the graphic's object in this frame. The engine calls it only while some graphic
    /// has asked for it with `HearAnimations`, so that animations cost nothing more when none has.
    virtual void OnDidApplyAnimationProperties() {}
    /// How many graphics have asked to hear of animations.
    static int AnimationListeners() { return _animationListeners; }

    Event<> PreferredSizeChanged;

protected:
    explicit Graphic(bool raycastTarget = false) : _raycastTarget(raycastTarget) {}
    ~Graphic() override;

    void Configure(const Markup& markup) override;
    void OnEnable() override { SetAllDirty(); }
    /// From now on `OnDidApplyAnimationProperties` is called.
    void HearAnimations();

private:
    static inline int _animationListeners = 0;

    int64_t _seenIn = -1;
    Color _color;
    // Last, so that the members of a derived graphic may begin right after them.
    bool _raycastTarget;
    bool _hearsAnimations = false;
};
