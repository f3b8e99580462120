#pragma once

#include "engine/ui/Drawable.h"

/// Cuts off the drawing and the touches of a subtree at the object's rectangle, which does not turn with it.
/// `<RectMask inset="0 -20">` moves the edges inwards, or outwards when negative.
class RectMask final : public Drawable {
public:
    void SetInset(Insets inset) { _inset = inset; }

    void Affect(DrawState& state) const override;

private:
    void Configure(const Markup& markup) override;

    Insets _inset;
};
