/*
 * Keeps a group's size and its children's places up to date. Changes and component events lead to
 * `Invalidate`, which queues the group once, while `Rebuild` climbs to the outermost controlling
 * group, fits that one to its content and arranges from there downward. `_invalid` is shared by
 * both paths: it stops double queueing and mutes the changes that a layout causes itself.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/base/Markup.h"
#include "engine/layout/LayoutItem.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"

namespace {

Vec2 ReadGroupAlignment(const Markup& markup) {
    constexpr std::string_view Names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                          "right",       "top-left", "top",          "top-right"};
    // The order of the names encodes the position, by column and then by row from the bottom:
    // "top-left" is 6, so column 0 and row 2, which halved give (0, 1).
    const auto index = std::ranges::find(Names, markup.Get("align", "center")) - Names;
    if (index == std::ssize(Names))
        markup.Fail("align is center, top, bottom, left, right, or a corner such as top-left");
    return Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
}

} // namespace

void LayoutGroup::Configure(const Markup& markup) {
    const SceneObject& object = Object();
    const Markup& element = object.Source() ? *object.Source() : markup;
    // Not the object's size, which an image on it may have set to that of its sprite.
    const auto size = element.Get<Vec2>("size");
    const auto isOpen = [&](int axis) {
        return element.Get(axis == 0 ? "width" : "height", size[axis]) == 0 &&
               object.AnchorMin()[axis] == object.AnchorMax()[axis];
    };
    // The sum relies on the values of `Fit`: an object open only vertically gives 0 + 2, which is
    // `Height`.
    _fit = markup.Get("fit", static_cast<Fit>(isOpen(0) + 2 * isOpen(1)));
    _alignment = ReadGroupAlignment(markup);
    markup.Read("padding", _padding);
    markup.Read("spacing", _spacing);
    markup.Read("min-width", _minSize.X);
    markup.Read("min-height", _minSize.Y);
}

void LayoutGroup::Invalidate() {
    // The flag is set only if the group is active, so an inactive one is not left marked without
    // being queued; `OnEnable` asks again later.
    if (IsActiveAndEnabled() && !std::exchange(_invalid, true))
        _queue->Add(*this);
}

void LayoutGroup::Rebuild() {
    if (LayoutGroup* outer = OuterGroup())
        return outer->Rebuild();
    // Set before fitting, since the new size may come back through `OnResized`.
    _invalid = true;
    FitToContent();
    ArrangeDownward();
}

void LayoutGroup::RebuildAll(SceneObject& root) {
    // Groups inside another are reached by its rebuild. The root is the exception, as its outer
    // group lies above the objects searched here.
    for (LayoutGroup* group : root.GetComponentsInChildren<LayoutGroup>())
        if (group->IsEnabled() && (&group->Object() == &root || !group->OuterGroup()))
            group->Rebuild();
}

LayoutGroup* LayoutGroup::OuterGroup() const {
    SceneObject* parent = Object().Parent();
    LayoutGroup* outer = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    // Only a group on the direct parent counts, and only while it would itself collect this object
    // as an item.
    const bool controlsThis =
        outer && outer->IsEnabled() && Object().IsActiveSelf() && !LayoutItem::Of(Object()).IsIgnored();
    return controlsThis ? outer : nullptr;
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (SceneObject* child : Object().Children())
        if (child->IsActiveSelf() && !child->IsBeingDestroyed())
            if (LayoutItem& item = LayoutItem::Of(*child); !item.IsIgnored())
                items.push_back(&item);
    return items;
}

float LayoutGroup::ContentWidth() const {
    const Items items = CollectItems();
    // With padding of 40 on both sides, content of 200 needs 280, which a `min-width` of 300
    // raises to 300.
    return std::max(_minSize.X, _padding.Left + _padding.Right + (items.empty() ? 0 : MeasureWidth(items)));
}

float LayoutGroup::ContentHeight(float width) const {
    const Items items = CollectItems();
    const float inner = std::max(width - _padding.Left - _padding.Right, 0.0f);
    return std::max(_minSize.Y, _padding.Top + _padding.Bottom + (items.empty() ? 0 : MeasureHeight(items, inner)));
}

void LayoutGroup::FitToContent() {
    Vec2 size = Object().Size();
    if (Fits(0))
        size.X = ContentWidth();
    // Height comes second because it is measured for the width just chosen.
    if (Fits(1))
        size.Y = ContentHeight(size.X);
    if (size != Object().Size())
        Object().SetSize(size);
}

// Being invalid until the end, a group is not queued again by the changes that it makes itself.
void LayoutGroup::ArrangeDownward() {
    _invalid = true;
    const Items items = CollectItems();
    const Vec2 size = Object().Size();
    const Vec2 topLeft{_padding.Left, -_padding.Top};
    // Coordinates start at the top left corner with Y upwards, so a 300 by 200 group with padding
    // 40 gives X from 40 to 260 and Y from -160 to -40. If the padding exceeds the size, the room
    // shrinks to zero instead of turning inside out.
    if (!items.empty())
        Arrange(items, {{topLeft.X, std::min(_padding.Bottom - size.Y, topLeft.Y)},
                        {std::max(size.X - _padding.Right, topLeft.X), topLeft.Y}});

    // Inner groups follow once their own size is set, and they keep that size: `FitToContent` is
    // not called for them.
    for (LayoutItem* item : items)
        if (auto* inner = item->Object().GetComponent<LayoutGroup>(); inner && inner->IsEnabled())
            inner->ArrangeDownward();
    _invalid = false;
}
