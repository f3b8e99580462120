#include "engine/ui/DrawList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <tuple>

void DrawList::Clear() {
    _entries.clear();
    _cameras.clear();
    _spaces.clear();
    _placements.clear();
}

void DrawList::Add(const SceneObject& object, DrawState state) {
    Visit(object, state, nullptr);
}

void DrawList::AddSpace(const SceneObject& root, const Mat4& view) {
    for (const SceneObject* child : root.Children())
        Visit(*child, {}, &view);
}

void DrawList::Visit(const SceneObject& object, DrawState state, const Mat4* outer) {
    if (!object.IsActiveSelf())
        return;
    _onObject.clear();
    for (const auto& component : object.Components()) {
        if (Drawable* drawable = component->AsDrawable()) {
            drawable->Affect(state);
            _onObject.push_back(drawable);
        }
    }
    if (state.Hidden)
        return;

    // In a space every object is placed by its matrix, and sorted by its depth before the camera.
    Mat4 placed;
    if (outer)
        placed = *outer * object.LocalMatrix();
    bool isFilmed = false;
    for (Drawable* drawable : _onObject) {
        if (Graphic* graphic = drawable->AsGraphic(); graphic && graphic->IsEnabled()) {
            float depth = state.SortsByDepth ? object.WorldPosition().Z : 0;
            if (outer) {
                const Vec2 centre = object.LocalRect().Center();
                depth = placed.Point({centre.X, centre.Y, 0}).Z;
                _placements.push_back(placed);
            }
            _entries.push_back({graphic, state, depth, _entries.size(), outer ? _placements.size() - 1 : 0});
        } else if (Camera* camera = drawable->AsCamera()) {
            isFilmed = true;
            if (camera->IsEnabled())
                _cameras.push_back(camera);
        } else if (Space* space = drawable->AsSpace()) {
            isFilmed = true;
            if (drawable->IsEnabled())
                _spaces.push_back(space);
        }
    }
    if (!isFilmed)
        for (const SceneObject* child : object.Children())
            Visit(*child, state, outer ? &placed : nullptr);
}

std::span<const DrawList::Entry> DrawList::Sorted() {
    const auto key = [](const Entry& entry) {
        return std::tuple(entry.State.Layer, entry.State.Order, -entry.Depth, entry.Sequence);
    };
    if (!std::ranges::is_sorted(_entries, {}, key))
        std::ranges::sort(_entries, {}, key);
    return _entries;
}
