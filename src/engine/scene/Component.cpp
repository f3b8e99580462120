/*
 * Tracks each component's activity, runs its hooks as that changes and binds its `Child` fields to
 * objects of the template. `Refresh` compares the wanted state with flags on the component and
 * calls only the hooks that are owed, while starts, sweeps and removals are left to the `World`
 * through flags and lists. The fields chain themselves to their component during construction, so
 * `LinkChildren` can resolve them later, once `_object` and the objects it searches exist.
 * Component types are registered by name and looked up from the same map.
 */
#include "engine/scene/Component.h"

#include "engine/base/Faults.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/Child.h"
#include "engine/scene/World.h"

#include <string_view>
#include <unordered_map>

namespace {

/// The component whose fields are being constructed; its `Child` fields add themselves to it.
thread_local Component* newestComponent = nullptr;

/// Looked up for every component of every template, so hashed rather than sorted.
std::unordered_map<std::string_view, ComponentType>& ComponentRegistry() {
    // Local to the function, so it exists by the first `Register`, whatever order the startup code
    // runs in.
    static std::unordered_map<std::string_view, ComponentType> registry;
    return registry;
}

} // namespace

Component::Component() {
    // The base is constructed before the fields of a derived class, so this is set in time for
    // them.
    newestComponent = this;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!_created)
        return;
    // Only an inactive object stops routines; disabling the component alone leaves them running.
    // `Awake` likewise runs on a disabled component.
    if (!_object->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!std::exchange(_awake, true))
        Faults::Guard([this] { Awake(); });

    // Read after `Awake`, which may have disabled the component; then `OnEnable` is not called.
    const bool live = _enabled && _object->IsActiveInHierarchy();
    if (std::exchange(_live, live) == live)
        return;
    World& world = _object->OwningScene().OwningWorld();
    // Coming alive wakes it: whatever it slept through while stopped, it looks at once more.
    if (live)
        WakeUp();
    if (live && (_hooks & Hooks) != 0 && !std::exchange(_listed, true))
        world.List(*this);
    if (live && !_started)
        world._startsDue = true;
    if (!live)
        world._sweepDue = true;
    // `_live` is already updated, so a hook that calls `SetEnabled` again sees the new state.
    Faults::Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::StepAtRest() {
    if (_hooks & StepsAtRest)
        return;
    _hooks |= StepsAtRest;
    // The worlds look again at what they pass over as it rests.
    ++World::_restingChanges;
}

void Component::WakeUpListed() {
    _hooks &= ~Asleep;
    // One not listed yet, or no more, takes its place when it is listed.
    if (_listed && (_hooks & UpdateHook))
        _object->OwningScene().OwningWorld()._hooked[0].Woken.emplace_back(this);
}

Async<> Component::StartRoutine(Async<> routine) {
    if (!_object->IsActiveInHierarchy())
        routine.Cancel();
    // Finished routines are dropped at each start, which keeps the list from growing over a long
    // life.
    if (_routines)
        std::erase_if(*_routines, [](const Async<>& earlier) { return earlier.IsDone(); });
    if (routine.IsRunning()) {
        if (!_routines)
            _routines = std::make_unique<std::vector<Async<>>>();
        _routines->push_back(routine);
    }
    return routine;
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a routine started or stopped during a cancellation cannot
    // change the vector being walked.
    if (const auto routines = std::move(_routines))
        for (const Async<>& routine : *routines)
            routine.Cancel();
}

void Component::DestroyComponent() {
    _object->OwningScene().OwningWorld()._doomedComponents.emplace_back(this);
}

void Component::LinkChildren() {
    for (ChildLink* link = _links; link; link = link->_next)
        link->Link(*_object);
}

void ComponentType::Register(ComponentType type) {
    const std::string_view name = type.Type.Name();
    const size_t scopeEnd = name.rfind(':');
    const bool unnamedScope = name.starts_with('(');
    // A name that starts with a parenthesis keeps only what follows its last colon. `emplace`
    // keeps the first type registered under a name.
    ComponentRegistry().emplace(unnamedScope ? name.substr(scopeEnd + 1) : name, type);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = ComponentRegistry().find(name);
    return found == ComponentRegistry().end() ? nullptr : &found->second;
}

ChildLink::ChildLink(std::string_view id, const Kind& kind)
    : _id(id), _kind(&kind), _next(std::exchange(newestComponent->_links, this)) {}

void* ChildLink::Require() const {
    if (!_lifetime.IsAlive())
        Fail("The {} \"{}\" is missing or destroyed", _kind->Type.Name(), _id);
    return _target;
}

void ChildLink::Link(SceneObject& from) {
    constexpr std::string_view Upwards = "../";
    if (_id.starts_with(Upwards)) {
        // Tries the parent first, then each ancestor, so the nearest one with a match below it
        // wins.
        for (SceneObject* above = from.Parent(); above; above = above->Parent())
            if (LinkBelow(*above, _id.substr(Upwards.size())))
                return;
    } else if (LinkBelow(from, _id)) {
        return;
    }
    if (_kind->Optional)
        return;
    const std::string problem = Format("has no {} with the id \"{}\"", _kind->Type.Name(), _id);
    if (from.Source())
        from.Source()->Fail(problem);
    Fail("{} {}", from.Path(), problem);
}

bool ChildLink::LinkBelow(SceneObject& top, std::string_view path) {
    const size_t slash = path.rfind('/');
    // "A/B/Text" starts at "A/B" and seeks "Text". Without a slash, `npos + 1` wraps to 0 and the
    // whole path is the id.
    SceneObject* start = slash == path.npos ? &top : top.FindDeep(path.substr(0, slash));
    const std::string_view id = path.substr(slash + 1);

    // A breadth-first queue, empty when the start was not found, so the search then fails.
    std::vector<SceneObject*> nearestFirst(start ? 1 : 0, start);
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        SceneObject& object = *nearestFirst[i];
        if (id.empty() || object.Name() == id) {
            // An object with the right id but no fitting component does not end the search.
            if ((_target = _kind->Extract(object))) {
                _lifetime = Lifetime(&object);
                return true;
            }
        }
        nearestFirst.insert(nearestFirst.end(), object.Children().begin(), object.Children().end());
    }
    return false;
}
