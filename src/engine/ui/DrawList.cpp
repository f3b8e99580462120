// Every frame runs this: the release build optimises it for speed.
#include "engine/ui/DrawList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

/// Names each view that a list has been given: the objects of a space keep their placements under the last view that
/// they were drawn with, from whichever list.
std::atomic<uint64_t> viewSerials{0};

/// The bits of an object's summary.
constexpr uint8_t KnownSummary = 0x80, Films = 0x40, Places = 0x3f;
/// The summary of what holds no drawable at all, on the object or below it: the only one without `KnownSummary`,
/// which a camera or a space, drawables both, always comes with.
constexpr uint8_t Bare = Films;

bool HasFilms(uint8_t summary) {
    return (summary & KnownSummary) != 0 && (summary & Films) != 0;
}

} // namespace

void DrawList::Clear() {
    _floor.reset();
    _leftOut = false;
    _entries.clear();
    _sorted = false;
    _cameras.clear();
    _spaces.clear();
    _placements.clear();
}

void DrawList::Add(const SceneObject& object, DrawState state) {
    Visit(object, state, nullptr);
}

void DrawList::AddSpace(const SceneObject& root, const Mat4& view) {
    // Alike to the bit, so that what is kept is what would be made anew.
    if (_viewSerial == 0 || std::memcmp(&_view, &view, sizeof(Mat4)) != 0) {
        _view = view;
        _viewSerial = ++viewSerials;
    }
    _root = &root;
    root.PlaceAsRoot();
    const Mat4 origin;
    for (const SceneObject* child : root.Children())
        Visit(*child, {}, &origin);
}

namespace {

/// Calls `each` with every drawable among the components, in their order. The list tells which they are, so that the
/// others are not even fetched.
template <class Each>
void ForEachDrawable(const ComponentList& components, const Each& each) {
    if (components.size() <= ComponentList::Marked) {
        for (uint32_t marks = components.Drawables(); marks != 0; marks &= marks - 1)
            each(static_cast<Drawable*>(components[static_cast<size_t>(std::countr_zero(marks))]));
        return;
    }
    for (Component* component : components)
        if (Drawable* drawable = component->AsDrawable())
            each(drawable);
}

} // namespace

void DrawList::Visit(const SceneObject& object, DrawState state, const Mat4* outer) {
    if (!object.IsActiveSelf())
        return;
    // In a space, what holds no drawable at all, on the object or below it, adds nothing and needs no placement: the
    // empty holders that a board's tiles keep for what they may show are passed by without a look at their lists.
    if (outer && Summary(object) == Bare)
        return;
    // The walk misses the cache at nearly every object: what it will read next is asked for before it is needed.
    const ComponentList& components = object.Components();
    const std::vector<SceneObject*>& children = object.Children();
    if (!children.empty())
        __builtin_prefetch(children.data());
    ForEachDrawable(components, [](const Drawable* drawable) { __builtin_prefetch(drawable); });
    ForEachDrawable(components, [&](const Drawable* drawable) { drawable->Affect(state); });
    // Beneath the floor only the cameras and spaces are looked for, where what lies below could rise above it.
    const bool beneath = _floor && std::pair(state.Layer, state.Order) < *_floor;
    if (state.Hidden || (_sight && state.Clip != DrawState::Unclipped && !state.Clip.Overlaps(*_sight)) ||
        (beneath && NothingToFind(object)))
        return;

    // In a space every object is placed by its matrix in the space. A board lies across the depth that the cameras
    // look along, so that depth sorts it: a large ground is drawn under all that stands on it, though its middle may
    // lie nearer to the camera than their feet. Depths within about a thousandth of a unit count as one, as the faces
    // of a die that turn alike. Placements that have not changed are kept on the objects, for most never move.
    const Mat4* placed = outer ? &object.PlacementUnder(*_root, *outer) : nullptr;
    bool isFilmed = false;
    ForEachDrawable(components, [&](Drawable* drawable) {
        if (Graphic* graphic = drawable->AsGraphic(); graphic && graphic->IsEnabled()) {
            if (beneath) {
                _leftOut = true;
                return;
            }
            float depth = state.SortsByDepth ? object.WorldPosition().Z : 0, distance = 0;
            if (outer) {
                const Vec2 centre = object.LocalRect().Center();
                const Vec3 inSpace = placed->Point({centre.X, centre.Y, 0});
                depth = std::round(inSpace.Z * 1024) / 1024;
                distance = _view.Point(inSpace).Z;
                _placements.push_back(object.ViewedPlacement(_view, _viewSerial));
            }
            _entries.push_back({graphic, state, depth, _entries.size(), outer ? _placements.size() - 1 : 0, distance});
            _sorted = false;
        } else if (Camera* camera = drawable->AsCamera()) {
            isFilmed = true;
            if (camera->IsEnabled())
                _cameras.push_back(camera);
        } else if (Space* space = drawable->AsSpace()) {
            isFilmed = true;
            if (drawable->IsEnabled())
                _spaces.push_back(space);
        }
    });
    if (isFilmed || children.empty())
        return;
    // A child known to be inactive is not even fetched.
    const uint32_t active = object.ActiveChildren();
    const auto passed = [&](size_t at) { return at < SceneObject::MarkedChildren && !(active >> at & 1); };
    for (size_t at = 0; at < children.size(); ++at)
        if (!passed(at))
            children[at]->PrefetchForDrawing();
    for (size_t at = 0; at < children.size(); ++at)
        if (!passed(at))
            Visit(*children[at], state, placed);
}

namespace {

/// A layer and an order in six bits, never less for one that sorts later: the orders of the first layer by sixteen,
/// and the other layers each at their end.
uint8_t PlaceCode(int layer, int order) {
    constexpr int Step = 16;
    if (layer != 0)
        return layer < 0 ? 0 : Places;
    return static_cast<uint8_t>(1 + std::min(std::max(order, 0) / Step, Places - 2));
}

} // namespace

bool DrawList::NothingToFind(const SceneObject& object) {
    const uint8_t below = Summary(object);
    const bool nothing = !HasFilms(below) && (below & Places) < PlaceCode(_floor->first, _floor->second);
    _leftOut |= nothing;
    return nothing;
}

uint8_t DrawList::Summary(const SceneObject& object) {
    if (const uint8_t known = object.DrawingSummary())
        return known;
    bool draws = false;
    uint8_t films = 0, highest = 0;
    ForEachDrawable(object.Components(), [&](Drawable* drawable) {
        draws = true;
        if (const Canvas* canvas = drawable->AsCanvas())
            highest = std::max(highest, PlaceCode(canvas->SortingLayer(), canvas->SortingOrder()));
        if (drawable->AsCamera() || drawable->AsSpace())
            films = Films;
    });
    for (const SceneObject* child : object.Children()) {
        const uint8_t inner = Summary(*child);
        if (inner == Bare)
            continue;
        draws = true;
        films |= inner & Films;
        highest = std::max<uint8_t>(highest, inner & Places);
    }
    const auto summary = draws ? static_cast<uint8_t>(KnownSummary | films | highest) : Bare;
    object.KeepDrawingSummary(summary);
    return summary;
}

std::span<const DrawList::Entry> DrawList::Sorted() {
    // By layer, order, depth and distance, the deeper and farther first, then as added. Compared one field after the
    // other, as a key of all five would be, without making the key: every entry is asked in every frame.
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.State.Layer != b.State.Layer)
            return a.State.Layer < b.State.Layer;
        if (a.State.Order != b.State.Order)
            return a.State.Order < b.State.Order;
        if (a.Depth != b.Depth)
            return b.Depth < a.Depth;
        if (a.Distance != b.Distance)
            return b.Distance < a.Distance;
        return a.Sequence < b.Sequence;
    };
    if (_sorted)
        return _entries;
    if (!std::ranges::is_sorted(_entries, before)) {
        // A list filled again from the same objects mostly falls into the order of the one before: tried first, it
        // spares the sort. The order holds no two entries alike, so either way gives the one order. Only while the
        // entries lie as they were added: sorted before they all were, they do not.
        const auto asAdded = [](const std::vector<Entry>& entries) {
            for (size_t at = 0; at < entries.size(); ++at)
                if (entries[at].Sequence != at)
                    return false;
            return true;
        };
        bool reordered = false;
        if (_order.size() == _entries.size() && asAdded(_entries)) {
            _reordered.clear();
            for (const size_t sequence : _order)
                _reordered.push_back(_entries[sequence]);
            if ((reordered = std::ranges::is_sorted(_reordered, before)))
                _entries.swap(_reordered);
        }
        if (!reordered)
            std::ranges::sort(_entries, before);
    }
    _order.clear();
    for (const Entry& entry : _entries)
        _order.push_back(entry.Sequence);
    _sorted = true;
    return _entries;
}
