#include "engine/ui/DrawList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <tuple>

void DrawList::Clear() {
    _entries.clear();
    _cameras.clear();
}

void DrawList::Add(const SceneObject& object, DrawState state) {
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

    bool isFilmed = false;
    for (Drawable* drawable : _onObject) {
        if (Graphic* graphic = drawable->AsGraphic(); graphic && graphic->IsEnabled()) {
            _entries.push_back({graphic, state, state.SortsByDepth ? object.WorldPosition().Z : 0, _entries.size()});
        } else if (Camera* camera = drawable->AsCamera()) {
            isFilmed = true;
            if (camera->IsEnabled())
                _cameras.push_back(camera);
        }
    }
    if (!isFilmed)
        for (const SceneObject* child : object.Children())
            Add(*child, state);
}

std::span<const DrawList::Entry> DrawList::Sorted() {
    const auto key = [](const Entry& entry) {
        return std::tuple(entry.State.Layer, entry.State.Order, -entry.Depth, entry.Sequence);
    };
    if (!std::ranges::is_sorted(_entries, {}, key))
        std::ranges::sort(_entries, {}, key);
    return _entries;
}
