/*
 * Keeps, for one child of a layout group, the lengths it asks for and the place it is given. A
 * caller gets the item through `Of`, which also picks up sizes set from outside since the last
 * placing. The group then asks for a natural width, next for a height at the allotted width, and
 * at last calls `Place`. `_placedSize` joins both ends: `Place` writes it, and `Of` compares the
 * object's size with it.
 */
#include "engine/layout/LayoutItem.h"

#include "engine/base/Markup.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

// If the layout placed a width of 100 and the game then sets 150, the difference makes 150 the own
// width. It is stored as placed too, so the next call finds no change.
LayoutItem& LayoutItem::Of(SceneObject& object) {
    auto& item = object.GetOrAddComponent<LayoutItem>();
    if (!std::exchange(item._adopted, true))
        item.Adopt();

    // A size that the layout did not give it is the game's wish.
    for (const int axis : {0, 1})
        if (const float length = object.SizeDelta()[axis]; length != item._placedSize[axis])
            item._ownSize[axis] = item._placedSize[axis] = length;
    return item;
}

void LayoutItem::ReadWishes(const Markup& markup) {
    markup.Read("flex", _flex);
    markup.Read("min-width", _minSize.X);
    markup.Read("min-height", _minSize.Y);
    markup.Read("ignore-layout", _ignored);
}

void LayoutItem::Adopt() {
    SceneObject& object = Object();
    if (const Markup* source = object.Source())
        ReadWishes(*source);
    // On a stretched axis the size delta is kept as a margin, not as an own size: -20 becomes a
    // margin of 20, and `SpannedLength` makes 180 of a room of 200.
    for (const int axis : {0, 1}) {
        _stretches[axis] = object.AnchorMin()[axis] != object.AnchorMax()[axis];
        (_stretches[axis] ? _margin : _ownSize)[axis] = std::abs(object.SizeDelta()[axis]);
    }
    _ignored = _ignored || (_stretches[0] && _stretches[1] && _flex <= 0);
    // `Of` compares sizes right after this. Without the line it would take a stretched child's
    // margin for an own size.
    _placedSize = object.SizeDelta();
    if (auto* graphic = object.GetComponent<Graphic>())
        graphic->PreferredSizeChanged.Add(this, &LayoutItem::OnContentChanged);
}

void LayoutItem::OnContentChanged() {
    // With an own size on both axes the content decides nothing, so a changed text costs no new
    // layout.
    if (!_ignored && (_ownSize.X <= 0 || _ownSize.Y <= 0))
        Invalidate();
}

void LayoutItem::SetFlex(float flex) {
    _flex = flex;
    Invalidate();
}

void LayoutItem::SetIgnored(bool ignored) {
    _ignored = ignored;
    Invalidate();
}

void LayoutItem::SetMinSize(Vec2 size) {
    _minSize = size;
    Invalidate();
}

void LayoutItem::Invalidate() {
    if (auto* group = Object().Parent()->GetComponent<LayoutGroup>())
        group->Invalidate();
}

LayoutGroup* LayoutItem::FittingGroup(int axis) const {
    auto* group = Object().GetComponent<LayoutGroup>();
    return group && (group->Fits(axis) || _ownSize[axis] <= 0) ? group : nullptr;
}

float LayoutItem::NaturalWidth() const {
    float width = _ownSize.X;
    // A disabled group is not measured; the object keeps the size that it has.
    if (LayoutGroup* group = FittingGroup(0))
        width = group->IsEnabled() ? group->ContentWidth() : Object().Size().X;
    else if (auto* graphic = Object().GetComponent<Graphic>(); graphic && width <= 0)
        width = std::ceil(graphic->PreferredWidth());
    return AtLeastMinimum(0, width);
}

float LayoutItem::NaturalHeight(float width) const {
    float height = _ownSize.Y;
    if (LayoutGroup* group = FittingGroup(1))
        height = group->IsEnabled() ? group->ContentHeight(width) : Object().Size().Y;
    else if (auto* graphic = Object().GetComponent<Graphic>(); graphic && height <= 0)
        height = std::ceil(graphic->PreferredHeight(width));
    return AtLeastMinimum(1, height);
}

bool LayoutItem::Spans(int axis) const {
    if (_stretches[axis])
        return true;
    if (const LayoutGroup* group = FittingGroup(axis))
        return group->CanUseRoom(axis);
    if (_ownSize[axis] > 0)
        return false;
    if (const auto* label = Object().GetComponent<Label>())
        return axis == 0 && label->Align() != TextAlign::Center;
    auto* graphic = Object().GetComponent<Graphic>();
    return !graphic || graphic->PreferredWidth() <= 0;
}

float LayoutItem::SpannedLength(int axis, float room) const {
    return AtLeastMinimum(axis, room - _margin[axis]);
}

bool LayoutItem::CanNarrow() const {
    return _ownSize.X <= 0 || FittingGroup(0);
}

void LayoutItem::Place(Vec2 corner, Vec2 size) {
    SceneObject& object = Object();
    object.SetAnchors({0, 1}, {0, 1});
    object.SetSizeDelta(size);
    // The position is that of the pivot: a corner at (10, -50) and a size of 100 by 40 with a
    // centred pivot give (60, -30).
    object.SetAnchoredPosition(corner + size * object.Pivot());
    _placedSize = object.SizeDelta();
    DrivenPropertiesReapplied.Invoke(object);
}
