#pragma once

#include "engine/async/Scheduler.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

class Container;

/// A tree of objects whose components are injected from one container.
class Scene : public Owner {
public:
    Scene(World& world, std::string name, Container& services);
    ~Scene() override;

    const std::string& Name() const { return _root->Name(); }
    /// As large as the screen.
    SceneObject& Root() const { return *_root; }
    Container& Services() const { return *_services; }
    World& OwningWorld() const { return _world; }

    /// Gives the scene a container of its own, a child of the one it had. It ends after the scene's objects.
    Container& CreateContainer();

private:
    World& _world;
    Container* _services;
    std::unique_ptr<Container> _ownServices;
    std::unique_ptr<SceneObject> _root;
};

/// The loaded scenes, and the order of a frame.
class World {
public:
    /// `services` is the root container, which `Step` ticks along with its children.
    explicit World(Container& services);
    ~World();

    /// Adds an empty scene over the others.
    Scene& AddScene(std::string name, Container& services);
    /// Destroys the scene at the end of the frame.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    /// Follows a path from the top of each scene in turn.
    SceneObject* Find(std::string_view path) const;

    /// One frame: `FrameBegan`, `Start`, the tickable services, `Update`, waiting coroutines, `Animating`,
    /// `LateUpdate`, `LayingOut`, `OnBeforeRender`, `Rendering`, coroutines waiting for the frame's end, destruction.
    void Step(float realSeconds);

    /// In how many real seconds a coroutine that waits for a time resumes; negative when none does.
    double NextResumeIn() const { return _scheduler.NextDeadlineIn(); }

    /// For shutdown: frees every scene, running no hooks.
    void Clear();

    Event<> FrameBegan;
    Event<> Animating;
    Event<> LayingOut;
    Event<> Rendering;

private:
    friend Component;
    friend SceneObject;

    void RunStarts();
    void RunHook(Component::Hook hook, void (Component::*method)());
    void DropIdleComponents();
    void DestroyDoomed();
    static void RunDestroyHooks(Component& component);
    static void RunDestroyHooks(SceneObject& object);

    Container& _services;
    Scheduler _scheduler;
    std::vector<std::unique_ptr<Scene>> _scenes;
    /// The components that may want a per-frame hook, in the order in which they were enabled.
    std::vector<Ref<Component>> _running;
    /// Whether a component has come alive that has not started yet: most frames start none, and need not look.
    bool _startsDue = false;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};
