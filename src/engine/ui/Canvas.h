#pragma once

#include "engine/ui/Drawable.h"

/// Gives a subtree its place in the drawing order: by layer, then order, then hierarchy. A disabled canvas is hidden
/// and takes no touches, but keeps updating.
///
/// `<Canvas layer="1" order="20" by-depth="true">`. Giving a layer or an order switches `OverridesSorting` on.
/// `by-depth` draws objects with a greater z first.
class Canvas final : public Drawable {
public:
    /// A nested canvas sorts with its parent unless it overrides; then it also escapes the masks above it.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides);
    int SortingLayer() const { return _layer; }
    void SetSortingLayer(int layer);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);

    void Affect(DrawState& state) const override;
    Canvas* AsCanvas() override { return this; }

private:
    void Configure(const Markup& markup) override;

    int _layer = 0;
    int _order = 0;
    bool _overridesSorting = false;
    bool _byDepth = false;
};
