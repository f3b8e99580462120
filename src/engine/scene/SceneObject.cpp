/*
 * Builds and changes a tree of scene nodes, and holds the component list and the name table that
 * the nodes rely on. Facts that follow from the parents, such as activity, rest and size, are
 * pushed down the tree at a change, each walk stopping where nothing differs. Transformations are
 * only marked as stale by the setters and are made anew when next read. Reparenting therefore
 * first reads the old world values, then relinks, then refreshes each kind of inherited state
 * before component hooks for activity and children run. Destruction by `Destroy` is only queued
 * with the world, so pointers stay good while hooks run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Faults.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/base/Math3D.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"

#include <deque>
#include <mutex>

namespace {

/// Every name that an object has been given, each kept once and for good. Names come from templates and from code,
/// never from what a player types, so there are a few hundred of them.
class Names {
public:
    const std::string& Share(std::string name) {
        const std::scoped_lock lock(_mutex);
        // Growing comes before the search, so a free slot exists and the probing below ends. An
        // empty table has no slots at all and gets its first 256 here. With 256 slots and 192
        // names, 193 * 4 = 772 exceeds 768, so the next call doubles the table, even if its name
        // turns out to be known.
        if ((_names.size() + 1) * 4 > _slots.size() * 3)
            Grow();
        size_t slot = Home(name);
        // Linear probing: a name that collides lies in a later slot, wrapping round at the end, so
        // only a free slot proves that it is new.
        for (; _slots[slot] != 0; slot = (slot + 1) & (_slots.size() - 1))
            if (const std::string& known = _names[_slots[slot] - 1]; known == name)
                return known;
        // The name is about to get position `_names.size()`, so its entry is that plus one; 0 has
        // to go on meaning free.
        _slots[slot] = static_cast<uint32_t>(_names.size() + 1);
        return _names.emplace_back(std::move(name));
    }

private:
    // The mask replaces a modulo only while the number of slots is a power of two.
    size_t Home(std::string_view name) const { return std::hash<std::string_view>{}(name) & (_slots.size() - 1); }

    void Grow() {
        // Doubling changes the mask and with it the home of many names, so all slots are emptied
        // and filled again from `_names`. The names are known to differ, so they need no
        // comparing.
        _slots.assign(std::max<size_t>(_slots.size() * 2, 256), 0);
        for (uint32_t index = 0; index < _names.size(); ++index) {
            size_t slot = Home(_names[index]);
            while (_slots[slot] != 0)
                slot = (slot + 1) & (_slots.size() - 1);
            _slots[slot] = index + 1;
        }
    }

    std::mutex _mutex;
    /// A deque, so that a name stays where it is as more come.
    std::deque<std::string> _names;
    /// Positions in `_names` plus one, 0 for a free slot; a power of two of them, at most three quarters taken.
    std::vector<uint32_t> _slots;
};

} // namespace

const std::string& SceneObject::SharedName(std::string name) {
    // Never destroyed: objects that outlive the program's statics still have their names.
    static Names& names = *new Names;
    return names.Share(std::move(name));
}

// The third component moves the list from the object to a block of 4, the fifth to one of 8. Until
// `release`, the pointer still owns the component, so a failed allocation of the block does not
// leak it.
Component& ComponentList::Add(std::unique_ptr<Component> component) {
    if (_size == Capacity()) {
        auto* block = new Component*[Capacity() * 2];
        std::copy_n(Data(), _size, block);
        if (_shift > 1)
            delete[] _block;
        // `_block` shares its memory with `_held`, so the held pointers must have been copied
        // before this write. `_shift` follows at once, since `Data` and `Capacity` go by it.
        _block = block;
        ++_shift;
    }
    Component* added = component.release();
    Data()[_size] = added;
    Mark(_size++);
    return *added;
}

// Needs the component to be in its place already. It clears the bit as well as setting it, because
// after a removal the position may carry the mark of another component.
void ComponentList::Mark(uint32_t index) {
    // What a component is does not change once it is made: `AsDrawable` is final where it gives one.
    if (index >= Marked)
        return;
    const auto bit = static_cast<uint16_t>(1u << index);
    _drawables = static_cast<uint16_t>(Data()[index]->AsDrawable() ? _drawables | bit : _drawables & ~bit);
}

void ComponentList::Remove(const Component* component) {
    Component** data = Data();
    Component** const last = data + _size;
    Component** const found = std::find(data, last, component);
    // A component that is not in this list is left alone, not deleted.
    if (found == last)
        return;
    std::copy(found + 1, last, found);
    --_size;
    // The marks of those after it move down with them, and the last that is marked is asked anew.
    if (const auto at = static_cast<uint32_t>(found - data); at < Marked) {
        // Bits below the gap stay and those above it drop by one. Removing index 1 from marks 1101
        // keeps 1 below, moves 11 down to 110, and gives 111.
        const uint32_t below = _drawables & ((1u << at) - 1);
        _drawables = static_cast<uint16_t>(below | ((_drawables >> (at + 1)) << at));
        // The component that was at index 16 has moved to 15 and had no mark until now.
        if (_size >= Marked)
            Mark(Marked - 1);
    }
    // Deleted only once the list is whole again without it, so whatever its destructor reads there
    // is consistent. A block stays in use even when few components are left, until `Clear`.
    delete component;
}

void ComponentList::Clear() {
    Component** data = Data();
    for (uint32_t index = 0; index < _size; ++index)
        delete data[index];
    if (_shift > 1)
        delete[] _block;
    _shift = 1;
    _size = 0;
    _drawables = 0;
}

struct SceneObject::Placed {
    Mat4 InRoot;
    const SceneObject* Root = nullptr;
    Mat4 Viewed;
    /// Names the view that `Viewed` was made with; none while it is to be made.
    uint64_t ViewSerial = 0;
};

// Stands after `Placed`, because destroying a `Pose` needs the full type that its `Placement`
// points to.
const SceneObject::Pose SceneObject::Unposed;

SceneObject::SceneObject(Scene& scene, std::string name)
    : _root(true), _rootScene(&scene), _name(&SharedName(std::move(name))) {}

SceneObject::SceneObject(SceneObject& parent, std::string name)
    : _parent(&parent), _name(&SharedName(std::move(name))) {}

// `_parent` and `_rootScene` share their memory, and `_root` tells which of them is held, so it is
// tested before either is read.
Scene& SceneObject::OwningScene() const {
    const SceneObject* top = this;
    while (!top->_root)
        top = top->_parent;
    return *top->_rootScene;
}

void SceneObject::SetName(std::string name) {
    _name = &SharedName(std::move(name));
}

// The whole subtree ends its lifetimes while all of it still exists; only then are the components
// deleted, and the children after them. The object does not take itself out of its parent's list:
// whoever deletes it alone has to do that.
SceneObject::~SceneObject() {
    EndLifetimes();
    _components.Clear();
    for (SceneObject* child : std::exchange(_children, {}))
        delete child;
}

void SceneObject::EndLifetimes() {
    // The destructors of the children come here again after their parent has ended them, and
    // return at once.
    if (HasEnded())
        return;
    EndLifetime();
    for (Component* component : _components)
        component->EndLifetime();
    for (SceneObject* child : _children)
        child->EndLifetimes();
}

std::string SceneObject::Path() const {
    // The root's name is left out, except for the root itself: "Button" in "Menu" under the root
    // gives "Menu/Button".
    return Parent() && Parent()->Parent() ? Parent()->Path() + "/" + *_name : *_name;
}

void SceneObject::Destroy() {
    if (_doomed)
        return;
    // Keeps the object from being queued twice. The flag is set on this object only, not on those
    // below it.
    _doomed = true;
    OwningScene().OwningWorld()._doomedObjects.emplace_back(this);
}

// Activity

void SceneObject::SetResting(bool resting) {
    _restingSelf = resting;
    UpdateResting();
}

void SceneObject::UpdateResting() {
    const bool resting = _restingSelf || (Parent() && Parent()->_restingInHierarchy);
    // Those below were derived from this same value, so they need no visit if it stays.
    if (_restingInHierarchy == resting)
        return;
    _restingInHierarchy = resting;
    ++World::_restingChanges;
    for (SceneObject* child : _children)
        child->UpdateResting();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    // The parent's bits tell of `_activeSelf`, so they go stale even when the object's activity in
    // the hierarchy does not change.
    if (SceneObject* parent = Parent())
        parent->_childrenMarked = false;
    RefreshActivity();
    NotifyParent();
}

void SceneObject::MarkChildren() const {
    uint16_t active = 0;
    // Children on, off, on give 101. Children past the first `MarkedChildren` get no bit, so a
    // reader has to ask them one by one.
    for (size_t at = 0; at < std::min(_children.size(), MarkedChildren); ++at)
        if (_children[at]->_activeSelf)
            active = static_cast<uint16_t>(active | 1u << at);
    _activeChildren = active;
    _childrenMarked = true;
}

void SceneObject::RefreshActivity() {
    // All flags first, so that every hook sees the whole subtree in its new state.
    if (UpdateActivityFlags())
        RefreshComponents();
}

// Returns whether this object changed, which also decides for its subtree. A child that is
// switched off itself stays as it was, and the walk ends there.
bool SceneObject::UpdateActivityFlags() {
    const bool active = _activeSelf && (!Parent() || Parent()->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active)
        return false;
    for (SceneObject* child : _children)
        child->UpdateActivityFlags();
    return true;
}

void SceneObject::RefreshComponents() {
    // Hooks may add components, move objects and switch others on or off, but nothing is freed before the frame ends.
    // Each depth of such switching keeps its list, so that an object that blinks allocates nothing once warm.
    thread_local std::deque<std::vector<Component*>> lists;
    thread_local size_t depth = 0;
    if (lists.size() <= depth)
        lists.emplace_back();
    // Nested calls add lists at the end of the deque, which leaves this reference valid; in a
    // vector it could dangle.
    std::vector<Component*>& all = lists[depth];
    all.clear();
    CollectComponents(all);
    struct Nested {
        // Raised only after this call has taken its list, so a switch made by a hook uses the next
        // one. The destructor lowers it again even if `Refresh` throws.
        Nested() { ++depth; }
        ~Nested() { --depth; }
    } nested;
    for (Component* component : all)
        component->Refresh();
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Goes by index and asks for the size each time, since a hook may add a component and so move
    // the list to another block.
    for (size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._live)
            Faults::Guard([&] { (component.*hook)(); });
}

void SceneObject::NotifyParent() {
    if (Parent())
        Parent()->Notify(&Component::OnChildrenChanged);
}

// Hierarchy

SceneObject& SceneObject::CreateChild(std::string name) {
    return CreateChild(std::move(name), true);
}

SceneObject& SceneObject::CreateChild(std::string name, bool active) {
    SceneObject& child = *_children.emplace_back(new SceneObject(*this, std::move(name)));
    _childrenMarked = false;
    ForgetDrawingSummary();
    // The flags are set directly, without a refresh, as a new object has no components to tell.
    // They are set before the parent is notified, so its hooks see the child's true state.
    child._activeSelf = active;
    child._activeInHierarchy = active && _activeInHierarchy;
    child._restingInHierarchy = _restingInHierarchy;
    child.NotifyParent();
    return child;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPosition) {
    if (&parent == Parent())
        return;
    // A root has no parent to leave, and moving an object below itself would close a loop that the
    // walks up the tree never leave.
    if (!Parent() || parent.IsInside(*this))
        Fail("{} cannot become a child of {}", Path(), parent.Path());

    // All of these are read through the old parents, so they must be taken before the relinking.
    const Vec3 position = WorldPosition();
    const Vec3 scale = WorldScale();
    const Vec2 size = _size;
    const auto turnOf = [](const SceneObject* object) {
        float degrees = 0;
        for (; object; object = object->Parent())
            degrees += object->GetPose().Rotation.Z;
        return degrees;
    };
    const float turn = turnOf(this);

    SceneObject& former = *std::exchange(_parent, &parent);
    std::erase(former._children, this);
    parent._children.push_back(this);
    former._childrenMarked = parent._childrenMarked = false;
    parent.ForgetDrawingSummary();
    // Rest, marks and size depend on the parent, so they are renewed after the relinking and
    // before the kept values are worked out against it.
    UpdateResting();
    MarkMoved();
    UpdateSize();

    if (keepWorldPosition) {
        const Vec3 outer = parent.WorldScale();
        // An object of world scale 2 under a parent of world scale 4 gets scale 0.5. If the parent
        // is flat along an axis, no scale can restore the old one, and the object keeps its own.
        if (outer.X != 0 && outer.Y != 0 && outer.Z != 0)
            SetScale({scale.X / outer.X, scale.Y / outer.Y, scale.Z / outer.Z});
        // Only turns about z are carried over: 30 degrees in all, below a parent turned by 90,
        // becomes -60. Turns about x and y stay as they are locally.
        SetRotation({Rotation().X, Rotation().Y, turn - turnOf(&parent)});
        SetSize(size);
        SetWorldPosition(position);
    }
    // Comes after the placing, so that components switched on or off by the move find the object
    // where it will be.
    RefreshActivity();
    former.Notify(&Component::OnChildrenChanged);
    NotifyParent();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    return Parent() ? static_cast<int>(std::ranges::find(Parent()->_children, this) - Parent()->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Parent())
        return;
    // Also what lets `SetAsLastSibling` pass the largest int. The last index is still a valid
    // place to insert once the object has been taken out.
    index = std::clamp(index, 0, Parent()->ChildCount() - 1);
    if (Parent()->_children[index] == this)
        return;
    // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
    std::erase(Parent()->_children, this);
    Parent()->_children.insert(Parent()->_children.begin() + index, this);
    Parent()->_childrenMarked = false;
    NotifyParent();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children)
        if (*child->_name == path.substr(0, slash))
            if (SceneObject* found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view path) const {
    const size_t slash = path.find('/');
    // A queue that grows while it is walked, which visits the descendants level by level. It is a
    // copy, so the object's own list is left alone.
    std::vector<SceneObject*> nearestFirst = _children;
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        SceneObject* object = nearestFirst[i];
        if (*object->_name == path.substr(0, slash))
            if (SceneObject* found = slash == path.npos ? object : object->FindDeep(path.substr(slash + 1)))
                return found;
        nearestFirst.insert(nearestFirst.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

// Components

Component& SceneObject::Attach(const ComponentType& type, std::vector<InjectedField*>& fields) {
    // Must be in place while the component is constructed, as `fields` is filled from what is made
    // then.
    const FieldCollector collector(fields);
    Component& component = _components.Add(type.Construct());
    component._object = this;
    ForgetDrawingSummary();
    return component;
}

void SceneObject::ForgetDrawingSummary() {
    // Those above an object whose summary is unknown know none either, so the walk ends at the first that knows none.
    for (SceneObject* object = this; object && std::exchange(object->_drawingSummary, 0) != 0;
         object = object->Parent()) {
    }
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    std::vector<InjectedField*> fields;
    Component& component = Attach(type, fields);
    // Injection comes before `OnCreated`, so that hook can use the injected fields, and `Refresh`
    // comes last, once the component is marked as created.
    OwningScene().Services().Fill(fields, type.Type);
    component.LinkChildren();
    component._created = true;
    component.OnCreated();
    component.Refresh();
    return component;
}

std::vector<Component*> SceneObject::AllComponentsInChildren() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void SceneObject::CollectComponents(std::vector<Component*>& into) const {
    into.insert(into.end(), _components.begin(), _components.end());
    for (const SceneObject* child : _children)
        child->CollectComponents(into);
}

void SceneObject::ThrowMissing(TypeId component) const {
    Fail("{} has no {}", _source ? _source->Where : Path(), component.Name());
}

// Rectangle

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    MarkMoved();
    UpdateSize();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot)
        MarkMoved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    UpdateSize();
}

void SceneObject::SetSize(Vec2 size) {
    // The inverse of `UpdateSize`: to be 300 wide in a parent 800 wide, with anchors 0 and 1, the
    // delta is 300 - 800 = -500.
    SetSizeDelta(size - (Parent() ? Parent()->_size * (_anchorMax - _anchorMin) : Vec2()));
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    // With a margin of 10 on the left and 20 on the right, min is 10 and max is -20. At pivot 0.5
    // the position becomes 10 - 30 * 0.5 = -5 and the delta -30, from which `OffsetMin` gives 10
    // again.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void SceneObject::Stretch(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin.Left, margin.Bottom}, {-margin.Right, -margin.Top});
}

void SceneObject::UpdateSize() {
    const Vec2 size = _sizeDelta + (Parent() ? Parent()->_size * (_anchorMax - _anchorMin) : Vec2());
    if (std::exchange(_size, size) == size)
        return;
    // Children are marked even if their size stays, because their anchor points depend on this
    // size. They are done before the hooks below, so `OnResized` finds them already fitted.
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->MarkMoved();
        _children[i]->UpdateSize();
    }
    Notify(&Component::OnResized);
    NotifyParent();
}

// Transform

Vec2 SceneObject::AnchorPoint() const {
    if (!Parent())
        return {};
    // The anchor point is taken at the object's own pivot between the anchors, then measured from
    // the parent's pivot. In a parent 200 wide with pivot 0.5, anchors 0 and 1 and an own pivot of
    // 0.25 give 200 * (0.25 - 0.5) = -50.
    return Parent()->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - Parent()->_pivot);
}

Vec3 SceneObject::LocalPosition() const {
    // Leaves out the animated offset, unlike `WorldPosition`, so a clip at work does not change
    // what layout and code read here.
    const Vec2 position = AnchorPoint() + _anchoredPosition;
    return {position.X, position.Y, GetPose().Depth};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position.Z != GetPose().Depth) {
        // The flat transformation holds no depth, so only the placement in a space goes stale.
        OwnPose().Depth = position.Z;
        MarkUnplaced();
    }
    SetAnchoredPosition(position.XY() - AnchorPoint());
}

Vec3 SceneObject::WorldPosition() const {
    const Vec2 position = ScreenPosition();
    // Depths are simply added up along the parents; their scales and turns do not affect the sum.
    return {position.X, position.Y, GetPose().Depth + (Parent() ? Parent()->WorldPosition().Z : 0)};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    if (const float depth = position.Z - (Parent() ? Parent()->WorldPosition().Z : 0); depth != GetPose().Depth) {
        OwnPose().Depth = depth;
        MarkUnplaced();
    }
    SetScreenPosition(position.XY());
}

void SceneObject::SetScreenPosition(Vec2 position) {
    // Undoes the sum that `UpdateLocalToWorld` makes. The animated offset is taken off, so the
    // object appears at `position` with the clip's shift included.
    SetAnchoredPosition((Parent() ? Parent()->ToLocal(position) : position) - AnchorPoint() - AnimatedOffset());
}

void SceneObject::SetRotation(Vec3 degrees) {
    if (degrees == Rotation())
        return;
    OwnPose().Rotation = degrees;
    MarkMoved();
}

void SceneObject::SetScale(Vec3 scale) {
    if (scale == Scale())
        return;
    OwnPose().Scale = scale;
    MarkMoved();
}

void SceneObject::SetAnimatedOffset(Vec2 offset) {
    if (offset == AnimatedOffset())
        return;
    OwnPose().AnimatedOffset = offset;
    MarkMoved();
}

// Setters compare with the current value before they call this, so setting a default again
// allocates nothing.
SceneObject::Pose& SceneObject::OwnPose() {
    if (!_pose)
        _pose = std::make_unique<Pose>();
    return *_pose;
}

Vec3 SceneObject::WorldScale() const {
    const Vec3 outer = Parent() ? Parent()->WorldScale() : Vec3{1, 1, 1};
    const Vec3 scale = Scale();
    return {outer.X * scale.X, outer.Y * scale.Y, outer.Z * scale.Z};
}

bool SceneObject::ContainsPoint(Vec2 world) const {
    // An object scaled to nothing has no inverse for `ToLocal`; the test comes first, and such an
    // object contains no point.
    return LocalToWorld().Determinant() != 0 && LocalRect().Contains(ToLocal(world));
}

void SceneObject::MarkMoved() {
    // Below a moved object everything is marked already, for either mark.
    const bool wasMarked = _moved && _unplaced;
    _moved = _unplaced = true;
    if (!wasMarked)
        for (SceneObject* child : _children)
            child->MarkMoved();
}

void SceneObject::MarkUnplaced() {
    if (_unplaced)
        return;
    _unplaced = true;
    for (SceneObject* child : _children)
        child->MarkUnplaced();
}

Mat4 SceneObject::LocalMatrix() const {
    const Pose& pose = GetPose();
    const Vec2 position = AnchorPoint() + _anchoredPosition + pose.AnimatedOffset;
    return Mat4::Placement({position.X, position.Y, pose.Depth}, pose.Rotation, pose.Scale);
}

const Mat4& SceneObject::PlacementUnder(const SceneObject& root, const Mat4& outer) const {
    Placed& placed = OwnPlacement();
    // Unmarked, the object and all above it up to the root are as they were when it was placed under that root.
    if (_unplaced || placed.Root != &root) {
        placed.InRoot = outer * LocalMatrix();
        placed.Root = &root;
        // The product with the view rests on the old placement, so it is dropped with it. Zero
        // stands for no view, so a view's serial must not be zero.
        placed.ViewSerial = 0;
        _unplaced = false;
    }
    return placed.InRoot;
}

const Mat4& SceneObject::ViewedPlacement(const Mat4& view, uint64_t viewSerial) const {
    Placed& placed = OwnPlacement();
    // Uses `InRoot` as it stands, so `PlacementUnder` must have been called first for this object.
    if (placed.ViewSerial != viewSerial) {
        placed.Viewed = view * placed.InRoot;
        placed.ViewSerial = viewSerial;
    }
    return placed.Viewed;
}

void SceneObject::PlaceAsRoot() const {
    // Its own placement, under a root above it, is not what it had when it was marked last.
    _unplaced = false;
    // With the mark cleared, forgetting the root is what makes `PlacementUnder` build the
    // placement again when this object is drawn under one above it.
    if (_pose && _pose->Placement)
        _pose->Placement->Root = nullptr;
}

SceneObject::Placed& SceneObject::OwnPlacement() const {
    // A pose made here holds the defaults, so `GetPose` answers as before.
    if (!_pose)
        _pose = std::make_unique<Pose>();
    if (!_pose->Placement)
        _pose->Placement = std::make_unique<Placed>();
    return *_pose->Placement;
}

void SceneObject::UpdateLocalToWorld() const {
    const Pose& pose = GetPose();
    const Vec3 scale = pose.Scale;
    const Vec3 rotation = pose.Rotation;
    Affine local{{scale.X, 0}, {0, scale.Y}, AnchorPoint() + _anchoredPosition + pose.AnimatedOffset};
    if (rotation != Vec3()) {
        const Vec2 right{std::cos(Radians(rotation.Z)), std::sin(Radians(rotation.Z))};
        // Applied along the parent's axes, after the turn about z. A turn of 60 degrees about y
        // alone has cosine 0.5 and shows the object at half its width.
        const Vec2 foreshortening{std::cos(Radians(rotation.Y)), std::cos(Radians(rotation.X))};
        local.AxisX = right * foreshortening * scale.X;
        local.AxisY = Vec2{-right.Y, right.X} * foreshortening * scale.Y;
    }
    // Asking the parent first clears the marks from the top down, which keeps the rule that
    // everything below a marked object is marked. Clearing this one before its parent would let a
    // later move of the parent stop too early.
    _localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    _moved = false;
}
