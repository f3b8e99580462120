#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>

class LayoutGroup;

/// What a child asks of the group that lays it out. The group adds one to each child, and reads for it:
///
///     flex="1"                shares the room that the other children leave along a row or column
///     min-width, min-height   is never made smaller than this
///     ignore-layout="true"    stays where its anchors put it; so does a backdrop (anchor="fill" without flex)
///     anchor="fill-x"         spans a column, less its margin; "fill-y" spans a row
///
/// On an axis where the child has no size of its own, its content decides: a label's text, or a group's children.
/// A child without content spans the group crosswise; so do a label that is not centred and a row with flex in it.
class LayoutItem : public Component {
public:
    static LayoutItem& Of(SceneObject& object);

    float Flex() const { return _flex; }
    void SetFlex(float flex);
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);
    void SetMinSize(Vec2 size);

    // For groups. An axis is 0 for x and 1 for y.

    float NaturalWidth() const;
    float NaturalHeight(float width) const;
    /// Whether it takes all the room that there is across a row or column.
    bool Spans(int axis) const;
    float SpannedLength(int axis, float room) const;
    /// Whether it can wrap into less than its natural width.
    bool CanNarrow() const;
    float AtLeastMinimum(int axis, float length) const { return std::max(length, _minSize[axis]); }
    /// `corner` is its bottom left one, measured from the parent's top left with y up.
    void Place(Vec2 corner, Vec2 size);

    /// Whenever any group places a child again, with the child's object. For diagnostics; nothing is spent on it
    /// while nobody listens.
    static inline Event<SceneObject&> DrivenPropertiesReapplied;

private:
    void Adopt();
    void ReadWishes(const Markup& markup);
    void OnContentChanged();
    void Invalidate();
    LayoutGroup* FittingGroup(int axis) const;

    // The flags beside the flex, where they fill its word.
    float _flex = 0;
    bool _ignored = false;
    bool _adopted = false;
    std::array<bool, 2> _stretches{};
    Vec2 _minSize;
    /// The size that its author or the game gave it, and the one that the layout last did.
    Vec2 _ownSize, _placedSize;
    Vec2 _margin;
};
