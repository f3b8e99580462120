#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class Scene;
class World;
struct Mat4;

/// The components of one object, in the order of adding. Most objects have one or two, which it holds in itself;
/// more move to a block of their own. It owns them.
class ComponentList {
public:
    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() { Clear(); }

    Component* const* begin() const { return Data(); }
    Component* const* end() const { return Data() + _size; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Component* operator[](size_t index) const { return Data()[index]; }

    Component& Add(std::unique_ptr<Component> component);
    /// Deletes it, keeping the order of the others.
    void Remove(const Component* component);
    /// Deletes them all, first to last.
    void Clear();

    /// How many components the list tells the drawables of, by `Drawables`.
    static constexpr size_t Marked = 16;
    /// While it holds no more than `Marked`: a bit for each that is a `Drawable`, the first lowest. The drawing
    /// reads it of every object in sight at each frame, where asking each component would fetch it from memory.
    uint32_t Drawables() const { return _drawables; }

private:
    static constexpr uint32_t Held = 2;

    uint32_t Capacity() const { return uint32_t{1} << _shift; }
    Component* const* Data() const { return _shift > 1 ? _block : _held; }
    Component** Data() { return _shift > 1 ? _block : _held; }
    /// Marks whether the component at `index` is a drawable.
    void Mark(uint32_t index);

    union {
        Component* _held[Held];
        Component** _block;
    };
    uint32_t _size = 0;
    /// The place for `1 << _shift` of them, `Held` at first.
    uint8_t _shift = 1;
    uint16_t _drawables = 0;
};

/// A named node of a scene: an anchored rectangle with a rotation and a scale, and the components on it.
///
/// The anchors span a part of the parent's rectangle; the size is that part's plus `SizeDelta`, and the pivot lies
/// `AnchoredPosition` away from the matching point of it. A new object is a point at the centre of its parent.
/// On the canvas rotations about x and y foreshorten, without perspective; inside a `Space` they turn in depth.
class SceneObject final : public Owner {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return *_name; }
    void SetName(std::string name);
    /// The one copy of a name, or of a path of names, that every caller shares: kept for good, so for names that
    /// templates and code give, never for what a player types.
    static const std::string& SharedName(std::string name);
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    Scene& OwningScene() const;
    /// The template element that this was made from, or null.
    const Markup* Source() const { return _source.get(); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// A resting object and all below it hold still: their components are not stepped (`Update`, `LateUpdate`,
    /// `OnBeforeRender`, but for those that step at rest) and their animations do not move on. They stay active, their
    /// coroutines run and they are drawn as they stand: for what a window that fills the screen hides.
    void SetResting(bool resting);
    bool IsResting() const { return _restingInHierarchy; }
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }

    /// What the drawing keeps of the object and all below it, active or not, in as few bits as it can: never zero
    /// once kept, and zero again once a child or a component is added at or below the object, or
    /// `ForgetDrawingSummary` is called there.
    uint8_t DrawingSummary() const { return _drawingSummary; }
    void KeepDrawingSummary(uint8_t summary) const { _drawingSummary = summary; }
    /// For a component that changes where it places what lies below it in the drawing order.
    void ForgetDrawingSummary();
    /// Has the processor fetch what the drawing reads of the object, its flags and its lists, ahead of the reading:
    /// a walk that asks for all the children at once waits for them together rather than one after the other.
    void PrefetchForDrawing() const {
        __builtin_prefetch(&_activeSelf);
        __builtin_prefetch(reinterpret_cast<const char*>(&_children) + 2 * sizeof(void*) - 1);
    }

    // Hierarchy

    /// How many children `ActiveChildren` tells of.
    static constexpr size_t MarkedChildren = 16;
    /// A bit for each of the first `MarkedChildren` children that is active itself, the first lowest: the drawing
    /// passes the others by without fetching them. Kept, and made anew after a change to the children or to their
    /// activity.
    uint32_t ActiveChildren() const {
        if (!_childrenMarked)
            MarkChildren();
        return _activeChildren;
    }
    /// Null only for a scene's root.
    SceneObject* Parent() const { return _root ? nullptr : _parent; }
    /// In drawing order. Copy the list before calling anything that may change it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& ChildAt(int index) const { return *_children.at(index); }
    SceneObject& CreateChild(std::string name);
    /// Makes this the last child of `parent`, by default leaving it where it is on screen.
    void SetParent(SceneObject& parent, bool keepWorldPosition = true);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of direct children, such as "Visuals/image". All searches see inactive objects too.
    SceneObject* Find(std::string_view path) const;
    /// The nearest descendant of that name; in "Row/Text" each name may lie at any depth below the one before.
    SceneObject* FindDeep(std::string_view path) const;

    // Components; `T` may be an interface.

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    const ComponentList& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components)
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissing(TypeId::Of<T>());
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent())
            if (T* match = object->GetComponent<T>())
                return match;
        return nullptr;
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i)
            match = _children[i]->GetComponentInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : AllComponentsInChildren())
            if (auto* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    // Rectangle

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _size; }
    /// Gives the rectangle this size, whatever its anchors.
    void SetSize(Vec2 size);
    /// The bottom left and top right corners, measured from the matching anchors.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes the rectangle fill its parent's.
    void Stretch(Insets margin = {});
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-(_size * _pivot), _size - _size * _pivot}; }

    // Transform

    /// The pivot, measured from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    /// `WorldPosition` without the depth, which stays as it is.
    Vec2 ScreenPosition() const { return LocalToWorld().Origin; }
    void SetScreenPosition(Vec2 position);
    /// Euler angles in degrees; z turns counter-clockwise.
    Vec3 Rotation() const { return GetPose().Rotation; }
    void SetRotation(Vec3 degrees);
    Vec3 Scale() const { return GetPose().Scale; }
    void SetScale(Vec3 scale);
    void SetUniformScale(float scale) { SetScale({scale, scale, scale}); }
    Vec3 WorldScale() const;
    /// How far a clip has moved the object from its anchored position, which layout and code keep for themselves.
    Vec2 AnimatedOffset() const { return GetPose().AnimatedOffset; }
    void SetAnimatedOffset(Vec2 offset);

    /// From the object's own space to its parent's in three dimensions, with true rotations: for a space's nodes.
    Mat4 LocalMatrix() const;
    /// From the object's own space to that of `root`, an object above it: `outer` times `LocalMatrix`. It is kept,
    /// and made anew only once the object or one above it has moved, or when asked under another root. `outer` is
    /// what this gave the parent under `root`, or the identity for a child of `root`; a walk down from `root` calls
    /// `PlaceAsRoot` on it first.
    const Mat4& PlacementUnder(const SceneObject& root, const Mat4& outer) const;
    /// `view` times the placement that `PlacementUnder` gave last, kept as long as that is and `view` is the same:
    /// `viewSerial` names it, and another view must have another.
    const Mat4& ViewedPlacement(const Mat4& view, uint64_t viewSerial) const;
    /// Starts a walk of `PlacementUnder` from this object: a move of its own from now on reaches those below it.
    void PlaceAsRoot() const;

    const Affine& LocalToWorld() const {
        if (_moved)
            UpdateLocalToWorld();
        return _localToWorld;
    }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    bool ContainsPoint(Vec2 world) const;

private:
    friend Scene;
    friend World;
    friend class Templates;

    /// A scene's root.
    SceneObject(Scene& scene, std::string name);
    SceneObject(SceneObject& parent, std::string name);

    SceneObject& CreateChild(std::string name, bool active);
    Component& AddComponent(const ComponentType& type);
    /// Adds a component that is not yet injected, and whose hooks wait for `_created`.
    Component& Attach(const ComponentType& type, std::vector<InjectedField*>& fields);
    std::vector<Component*> AllComponentsInChildren() const;
    /// Those of the object, then those of its children in turn.
    void CollectComponents(std::vector<Component*>& into) const;
    [[noreturn]] void ThrowMissing(TypeId component) const;

    void MarkChildren() const;
    void RefreshActivity();
    bool UpdateActivityFlags();
    void RefreshComponents();
    void Notify(void (Component::*hook)());
    void NotifyParent();
    void EndLifetimes();

    /// Where an object drawn in a space lies in it, kept from one drawing to the next.
    struct Placed;
    /// What most objects leave as it is: they are neither turned, scaled nor lifted, nor moved by a clip, nor drawn
    /// in a space.
    struct Pose {
        Vec2 AnimatedOffset;
        float Depth = 0;
        Vec3 Rotation;
        Vec3 Scale{1, 1, 1};
        std::unique_ptr<Placed> Placement;
    };
    static const Pose Unposed;

    const Pose& GetPose() const { return _pose ? *_pose : Unposed; }
    /// Made when the object first leaves the default pose.
    Pose& OwnPose();
    /// Made when the object is first placed in a space.
    Placed& OwnPlacement() const;

    Vec2 AnchorPoint() const;
    void UpdateSize();
    void MarkMoved();
    /// For a change that moves the object in depth only, which its flat transformation does not show.
    void MarkUnplaced();
    void UpdateLocalToWorld() const;
    void UpdateResting();

    /// A scene's root, which has its scene where others have their parent. In one byte with the resting flags and
    /// the placement's mark, which keeps the object in its size.
    bool _root : 1 = false;
    bool _restingSelf : 1 = false;
    bool _restingInHierarchy : 1 = false;
    /// Whether its placement in a space is to be made anew. As with `_moved`, below a marked object all are marked.
    mutable bool _unplaced : 1 = true;
    bool _doomed : 1 = false;
    /// Its template's children wait until `Templates::MakeDeferred` is called.
    bool _deferred : 1 = false;
    /// Whether `_activeChildren` holds.
    mutable bool _childrenMarked : 1 = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    mutable bool _moved = true;
    /// Zero while unknown, and then unknown for those above too. A byte, in what the flags leave of their word.
    mutable uint8_t _drawingSummary = 0;
    mutable uint16_t _activeChildren = 0;
    /// The drawing reads of every object in sight, at each frame, the flags above and these two up to the end of the
    /// children's first pointers: close together, so that one cache line or two hold them.
    ComponentList _components;
    /// Owned, and deleted by the destructor; plain pointers so that `Children` can hand the list out.
    std::vector<SceneObject*> _children;
    mutable Affine _localToWorld;
    Vec2 _size;
    Vec2 _pivot{0.5f, 0.5f};

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    /// Mutable only for the placement that drawing keeps in it.
    mutable std::unique_ptr<Pose> _pose;

    union {
        SceneObject* _parent;
        Scene* _rootScene;
    };
    /// Shared with every object of that name: a scene repeats a few hundred names thousands of times.
    const std::string* _name;
    std::shared_ptr<const Markup> _source;
};
