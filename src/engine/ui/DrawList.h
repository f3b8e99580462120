#pragma once

#include "engine/ui/Drawable.h"

#include <span>
#include <vector>

/// The graphics of some object trees in drawing order. It holds plain pointers, so it is filled anew for every use;
/// its memory is kept.
class DrawList {
public:
    struct Entry {
        Graphic* Drawn;
        DrawState State;
        float Depth;
        size_t Sequence;
    };

    void Clear();
    /// Adds what is active and not hidden, on the object and below it.
    void Add(const SceneObject& object, DrawState state = {});
    /// Back to front.
    std::span<const Entry> Sorted();
    /// The enabled cameras that were met. What lies below a camera is not added.
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    std::vector<Entry> _entries;
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _onObject;
};
