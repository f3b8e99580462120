#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class LayoutItem;
class LayoutQueue;

/// Sizes and places its active children, and anchors them to its top left corner. `LayoutItem` tells what a child can
/// ask for. After a change it lays out again before the frame is drawn; disabled, it leaves everything where it is.
///
///     padding="40"       "all", "horizontal vertical" or "left top right bottom"
///     spacing="20"
///     align="top-left"   center (the default), top, bottom, left, right, or a corner
///     min-width="300"    the least that it shrinks to; likewise min-height
///     fit="height"       none, width, height or both
///
/// Unless `fit` says otherwise, it fits its content on each axis where it has no size and its anchors do not stretch.
class LayoutGroup : public Component {
public:
    NESTED_ENUM(Fit, None = 0, Width = 1, Height = 2, Both = 3);

    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    void SetSpacing(float spacing) { SetSpacing({spacing, spacing}); }
    /// From (0, 0) for bottom left to (1, 1) for top right.
    Vec2 Alignment() const { return _alignment; }
    void SetAlignment(Vec2 alignment) { Change(_alignment, alignment); }
    bool Fits(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
    void SetFit(Fit fit) { Change(_fit, fit); }

    /// Asks for a new layout before the frame is drawn.
    void Invalidate();
    /// Lays out now, with the groups around this one, for code that must read the result at once.
    void Rebuild();
    /// The same for every enabled group on or below an object.
    static void RebuildAll(SceneObject& root);

    /// The size that would just hold the children and the padding.
    float ContentWidth() const;
    float ContentHeight(float width) const;
    /// Whether it has something to do with more room than its content needs.
    virtual bool CanUseRoom(int axis) const { return false; }

protected:
    using Items = std::vector<LayoutItem*>;

    void Configure(const Markup& markup) override;
    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

    Items CollectItems() const;
    /// These three work inside the padding, and never get an empty list.
    virtual float MeasureWidth(const Items& items) const = 0;
    virtual float MeasureHeight(const Items& items, float width) const = 0;
    virtual void Arrange(const Items& items, Rect room) = 0;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

private:
    friend LayoutQueue;

    LayoutGroup* OuterGroup() const;
    void FitToContent();
    void ArrangeDownward();

    Inject<LayoutQueue> _queue;
    Insets _padding;
    Vec2 _spacing;
    Vec2 _alignment{0.5f, 0.5f};
    Vec2 _minSize;
    Fit _fit = Fit::None;
    bool _invalid = false;
};
