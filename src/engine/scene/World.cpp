#include "engine/scene/World.h"

#include "engine/base/Faults.h"
#include "engine/di/Container.h"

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

World::World(Container& services) : _services(services) {}

World::~World() {
    Clear();
}

void World::Clear() {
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
    for (size_t i = 0, count = _running.size(); i < count; ++i)
        if (Component* component = _running[i].Get())
            if (component->_live && component->_started && (component->_hooks & hook) &&
                ((component->_hooks & Component::StepsAtRest) || !component->_object->IsResting()))
                Faults::Guard([&] { (component->*method)(); });
}

void World::DropIdleComponents() {
    std::erase_if(_running, [](const Ref<Component>& component) {
        if (component)
            component->_listed = component->_live && (component->_hooks & Component::Hooks) != 0;
        return !component || !component->_listed;
    });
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
                delete object;
            } else {
                const auto place = std::ranges::find(_scenes, &object->OwningScene(), &std::unique_ptr<Scene>::get);
                const auto unloaded = std::move(*place);
                _scenes.erase(place);
            }
        }
    }
}
