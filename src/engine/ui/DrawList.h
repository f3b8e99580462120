#pragma once

#include "engine/base/Math3D.h"
#include "engine/ui/Drawable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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
        /// Which of `Placements` belongs to it, in a space's list.
        size_t Placement = 0;
        /// In a space's list, how far ahead of the camera its centre lies; of two at one depth the farther is drawn
        /// first.
        float Distance = 0;
    };

    void Clear();
    /// Adds what is active and not hidden, on the object and below it.
    void Add(const SceneObject& object, DrawState state = {});
    /// Adds what is active and not hidden below a space's root, with the transformations from each object's own
    /// space to the camera's that `view` leads to. They are sorted by the depth of their centres in the space, and
    /// then by the distance of those ahead of the camera. The root's own placement does not count.
    void AddSpace(const SceneObject& root, const Mat4& view);
    /// From now on what lies under a mask that leaves none of it within this rectangle of world space is not added,
    /// nor is anything below it, a canvas there that sorts itself too: none of it can show there or be touched. A
    /// section beside the one on show costs nothing so.
    void SetSight(const Rect& sight) { _sight = sight; }
    /// From now on, until `Clear`, no graphic that would sort below this layer and order is added, and what lies below
    /// an object is not even looked at unless a camera, a space or a canvas of that place or above lies there: for
    /// what lies beneath a cover of that place, which is not drawn. The cameras and spaces are met as before.
    void SetFloor(int layer, int order) { _floor = {layer, order}; }
    /// Whether the floor left out anything since `Clear`.
    bool LeftOutBeneath() const { return _leftOut; }
    /// Back to front.
    std::span<const Entry> Sorted();
    /// The enabled cameras that were met. What lies below a camera is not added.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// The enabled spaces that were met. What lies below a space is seen only through its cameras.
    const std::vector<Space*>& Spaces() const { return _spaces; }
    const Mat4& Placement(const Entry& entry) const { return _placements[entry.Placement]; }

private:
    void Visit(const SceneObject& object, DrawState state, const Mat4* outer);
    /// Whether below an object beneath the floor lies no camera or space, and nothing that could sort at the floor or
    /// over it.
    bool NothingToFind(const SceneObject& object);
    /// The object's summary: a flag that it is known, a flag for a camera or a space, and the highest place code of a
    /// canvas there (`PlaceCode`); or, for what holds no drawable at all, one value of its own.
    static uint8_t Summary(const SceneObject& object);

    std::vector<Entry> _entries;
    /// Whether the entries are in order since the last one was added: a list asked again need not be checked.
    bool _sorted = false;
    /// The sequence of each entry of the list last sorted, in its order; and a list to try that order in.
    std::vector<size_t> _order;
    std::vector<Entry> _reordered;
    std::vector<Camera*> _cameras;
    std::vector<Space*> _spaces;
    std::vector<Mat4> _placements;
    Mat4 _view;
    /// Names `_view` among all that lists have been given; 0 before the first.
    uint64_t _viewSerial = 0;
    const SceneObject* _root = nullptr;
    std::optional<Rect> _sight;
    std::optional<std::pair<int, int>> _floor;
    bool _leftOut = false;
};
