/*
 * Turns the placement attributes of a template element into the anchors, pivot, size, position,
 * scale and rotation of its object. The order matters: anchors and pivot come first, because
 * margins are worked out from both, and the position is set after the depth.
 */
#include "engine/scene/Placement.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

namespace {

struct NamedAnchor {
    std::string_view Name;
    Vec2 Min, Max;
};

// Anchors are shares of the parent's sides, with y upwards: "top" is at y = 1. Where min and max
// differ, the object stretches along that axis.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"top", {.5f, 1}, {.5f, 1}},     {"bottom", {.5f, 0}, {.5f, 0}},
    {"left", {0, .5f}, {0, .5f}},       {"right", {1, .5f}, {1, .5f}},   {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"fill-x", {0, .5f}, {1, .5f}},  {"fill-y", {.5f, 0}, {.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},       {"fill-bottom", {0, 0}, {1, 0}}, {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

void ApplyAnchor(const Markup& markup, SceneObject& object) {
    const std::string* text = markup.Find("anchor");
    if (!text)
        return;
    if (const auto* named = std::ranges::find(NamedAnchors, *text, &NamedAnchor::Name);
        named != std::end(NamedAnchors)) {
        object.SetAnchors(named->Min, named->Max);
        // The middle of the anchors: "top-left" gives (0, 1), "fill-top" gives (0.5, 1). Numeric
        // anchors leave the pivot alone.
        object.SetPivot((named->Min + named->Max) / 2);
        return;
    }
    const auto n = markup.Get<std::vector<float>>("anchor");
    if (n.size() != 2 && n.size() != 4)
        markup.Fail("an anchor is a name, \"x y\" or \"minX minY maxX maxY\"");
    // With two numbers both corners are the same point; with four, the last two are the maximum.
    object.SetAnchors({n[0], n[1]}, {n[n.size() - 2], n.back()});
}

} // namespace

void ApplyPlacement(const Markup& markup, SceneObject& object) {
    // Only checked here: they are for whichever layout group the object comes to be in.
    for (const char* name : {"flex", "min-width", "min-height"})
        markup.Get<float>(name);
    markup.Get<bool>("ignore-layout");

    ApplyAnchor(markup, object);
    // Overrides the pivot that a named anchor has just set.
    object.SetPivot(markup.Get("pivot", object.Pivot()));

    auto position = markup.Get<Vec2>("pos");
    auto size = markup.Get<Vec2>("size");
    markup.Read("width", size.X);
    markup.Read("height", size.Y);
    if (Insets margin; markup.Read("margin", margin)) {
        const Vec2 low{margin.Left, margin.Bottom}, high{margin.Right, margin.Top};
        for (const int axis : {0, 1}) {
            // A margin has no effect along an axis that is not stretched.
            if (object.AnchorMin()[axis] == object.AnchorMax()[axis])
                continue;
            size[axis] = -(low[axis] + high[axis]);
            // Left 10 and right 20 with a pivot of 0.5 give a size of -30 and a shift of 10 - 15 =
            // -5, which leaves those gaps at the sides.
            position[axis] += low[axis] + size[axis] * object.Pivot()[axis];
        }
    }
    object.SetSizeDelta(size);
    if (float depth = 0; markup.Read("z", depth))
        object.SetLocalPosition({0, 0, depth});
    object.SetAnchoredPosition(position);

    object.SetScale(markup.Get("scale", Vec3{1, 1, 1}));
    // A single number turns about z; more are read as a `Vec3`.
    const bool onlyTurns = markup.Get<std::vector<float>>("rotation").size() <= 1;
    object.SetRotation(onlyTurns ? Vec3{0, 0, markup.Get<float>("rotation")} : markup.Get<Vec3>("rotation"));
}
