// Every frame runs this: the release build optimises it for speed.
#include "engine/scene/World.h"

#include "engine/base/Faults.h"
#include "engine/di/Container.h"

#include <algorithm>
#include <bit>

Scene::Scene(World& world, std::string name, Container& services)
    : _world(world), _services(&services), _root(new SceneObject(*this, std::move(name))) {
    _root->SetSizeDelta(CanvasSize);
    _root->SetAnchoredPosition(CanvasSize / 2);
}

Scene::~Scene() = default;

Container& Scene::CreateContainer() {
    if (!_ownServices)
        _ownServices = std::make_unique<Container>(_services);
    return *(_services = _ownServices.get());
}

World::World(Container& services) : _services(services) {
    _hooked[0].PassedOver = Component::Asleep;
}

World::~World() {
    Clear();
}

void World::Clear() {
    _sweepDue = true;
    for (const auto& scene : _scenes)
        scene->Root().EndLifetimes();
    while (!_scenes.empty()) {
        const auto newest = std::move(_scenes.back());
        _scenes.pop_back();
    }
}

Scene& World::AddScene(std::string name, Container& services) {
    return *_scenes.emplace_back(std::make_unique<Scene>(*this, std::move(name), services));
}

void World::UnloadScene(Scene& scene) {
    scene.Root().Destroy();
}

Scene* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

SceneObject* World::Find(std::string_view path) const {
    for (const auto& scene : _scenes)
        if (SceneObject* found = scene->Root().Find(path))
            return found;
    return nullptr;
}

void World::Step(float realSeconds) {
    _scheduler.BeginFrame(realSeconds);
    FrameBegan.Invoke();
    RunStarts();
    _services.Tick();
    RunHook(Component::UpdateHook, &Component::Update);
    _scheduler.ResumeDue();
    Animating.Invoke();
    RunStarts();
    RunHook(Component::LateUpdateHook, &Component::LateUpdate);
    LayingOut.Invoke();
    RunHook(Component::BeforeRenderHook, &Component::OnBeforeRender);
    Rendering.Invoke();
    _scheduler.ResumeEndOfFrame();
    DestroyDoomed();
    DropIdleComponents();
}

void World::List(Component& component) {
    _running.emplace_back(&component);
    const bool awake = (component._hooks & Component::StepsAtRest) || !component._object->IsResting();
    for (int at = 0; at < 3; ++at) {
        if (!(component._hooks & (1 << at)))
            continue;
        HookList& list = _hooked[at];
        if (awake && !(component._hooks & list.PassedOver))
            list.Awake.push_back(static_cast<uint32_t>(list.Components.size()));
        list.Components.emplace_back(&component);
    }
}

void World::RunStarts() {
    // What a start brings to life is started in this same pass if it comes later in the list, else in the next.
    if (!std::exchange(_startsDue, false))
        return;
    for (size_t i = 0; i < _running.size(); ++i)
        if (Component* component = _running[i].Get(); component && component->_live && !component->_started) {
            component->_started = true;
            Faults::Guard([component] { component->Start(); });
        }
}

void World::RunHook(Component::Hook hook, void (Component::*method)()) {
    HookList& list = _hooked[std::countr_zero(static_cast<unsigned>(hook))];
    if (list.RestingSeen != _restingChanges)
        LookForAwake(list);
    // Only `Update` is slept through: a component asleep there still gets its other hooks.
    const uint8_t passedOver = list.PassedOver;
    if (passedOver && !list.Woken.empty())
        PutBackWoken(list);
    const auto run = [&](Component& component, size_t at) {
        Faults::Guard([&] { (component.*method)(); });
        const Component* still = list.Components[at].Get();
        // One that does not override the hook has shed it, and leaves the list at the end of the frame.
        if (!still || !(still->_hooks & hook))
            _sweepDue = true;
    };
    // Those that rested when the world last looked are passed over while nothing begins or ends resting; once
    // something does, the rest of the list is looked at one by one.
    const uint64_t seen = list.RestingSeen;
    const size_t count = list.Components.size();
    size_t next = 0;
    // Most of the walk's time is spent waiting for memory that the frame's drawing has pushed out: the components a
    // few places ahead are asked for while this one runs.
    constexpr size_t Ahead = 4;
    for (size_t k = 0; k < std::min(Ahead, list.Awake.size()); ++k)
        if (list.Awake[k] < count)
            list.Components[list.Awake[k]].Prefetch();
    // Those found asleep leave `Awake` as the walk goes: `kept` places are kept of the `k` walked.
    std::vector<uint32_t>& awake = list.Awake;
    size_t kept = 0, k = 0;
    for (; k < awake.size() && _restingChanges == seen; ++k) {
        if (k + Ahead < awake.size() && awake[k + Ahead] < count)
            list.Components[awake[k + Ahead]].Prefetch();
        const size_t i = awake[k];
        if (i >= count)
            break;
        next = i + 1;
        Component* component = list.Components[i].Get();
        if (component && (component->_hooks & passedOver))
            continue;
        awake[kept++] = static_cast<uint32_t>(i);
        if (component && component->_live && component->_started && (component->_hooks & hook)) {
            run(*component, i);
            if (component->_hooks & passedOver)
                --kept;
        }
        if (passedOver && !list.Woken.empty()) {
            // What this one woke goes back in its place, and runs in this pass if that place comes later.
            awake.erase(awake.begin() + static_cast<ptrdiff_t>(kept), awake.begin() + static_cast<ptrdiff_t>(k) + 1);
            PutBackWoken(list);
            kept = static_cast<size_t>(std::ranges::upper_bound(awake, i) - awake.begin());
            k = kept - 1;
        }
    }
    awake.erase(awake.begin() + static_cast<ptrdiff_t>(kept), awake.begin() + static_cast<ptrdiff_t>(k));
    if (_restingChanges == seen)
        return;
    for (size_t i = next; i < count; ++i)
        if (Component* component = list.Components[i].Get())
            if (component->_live && component->_started && (component->_hooks & (hook | passedOver)) == hook &&
                ((component->_hooks & Component::StepsAtRest) || !component->_object->IsResting()))
                run(*component, i);
}

void World::LookForAwake(HookList& list) {
    list.RestingSeen = _restingChanges;
    list.Awake.clear();
    list.Woken.clear();
    for (size_t i = 0; i < list.Components.size(); ++i)
        if (const Component* component = list.Components[i].Get())
            if (!(component->_hooks & list.PassedOver) &&
                ((component->_hooks & Component::StepsAtRest) || !component->_object->IsResting()))
                list.Awake.push_back(static_cast<uint32_t>(i));
}

void World::PutBackWoken(HookList& list) {
    // Swapped with a spare rather than moved out, so that both keep their room and waking allocates nothing.
    list.Spare.swap(list.Woken);
    for (const Ref<Component>& woken : list.Spare) {
        const Component* component = woken.Get();
        // Asleep again, or ended, it needs no place.
        if (!component || (component->_hooks & list.PassedOver))
            continue;
        // Found by address, so that the search reads no component; the address is checked alive where it matches.
        for (size_t i = 0; i < list.Components.size(); ++i) {
            if (list.Components[i].Address() != component || list.Components[i].Get() != component)
                continue;
            if (!(component->_hooks & Component::StepsAtRest) && component->_object->IsResting())
                break;
            const auto place = std::ranges::lower_bound(list.Awake, i);
            if (place == list.Awake.end() || *place != i)
                list.Awake.insert(place, static_cast<uint32_t>(i));
            break;
        }
    }
    list.Spare.clear();
}

void World::DropIdleComponents() {
    // A component leaves the lists only once it has shed its hooks, stopped or ended.
    if (!std::exchange(_sweepDue, false))
        return;
    std::erase_if(_running, [](const Ref<Component>& component) {
        if (component)
            component->_listed = component->_live && (component->_hooks & Component::Hooks) != 0;
        return !component || !component->_listed;
    });
    for (int at = 0; at < 3; ++at) {
        std::erase_if(_hooked[at].Components, [at](const Ref<Component>& component) {
            return !component || !component->_listed || !(component->_hooks & (1 << at));
        });
        LookForAwake(_hooked[at]);
    }
}

void World::RunDestroyHooks(Component& component) {
    component.SetEnabled(false);
    component._created = false;
    if (std::exchange(component._awake, false))
        Faults::Guard([&] { component.OnDestroy(); });
}

void World::RunDestroyHooks(SceneObject& object) {
    object.SetActive(false);
    for (Component* component : object.AllComponentsInChildren())
        RunDestroyHooks(*component);
}

void World::DestroyDoomed() {
    // The hooks may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        _sweepDue = true;
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                RunDestroyHooks(*component);
                component->EndLifetime();
                component->Object()._components.Remove(component);
            }
        }
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
            SceneObject* object = doomed.Get();
            if (!object)
                continue;
            RunDestroyHooks(*object);
            if (SceneObject* parent = object->Parent()) {
                std::erase(parent->_children, object);
                parent->_childrenMarked = false;
                delete object;
            } else {
                const auto place = std::ranges::find(_scenes, &object->OwningScene(), &std::unique_ptr<Scene>::get);
                const auto unloaded = std::move(*place);
                _scenes.erase(place);
            }
        }
    }
}
