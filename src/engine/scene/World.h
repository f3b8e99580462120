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

    /// Counts each object that began or ended resting, in any world: while the count stands, whatever rested rests
    /// still.
    static uint64_t RestingChanges() { return _restingChanges; }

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

    /// The components that may want one of the per-frame hooks, in the order in which they were enabled, and which of
    /// them did not rest when the world last looked.
    struct HookList {
        std::vector<Ref<Component>> Components;
        /// Rising places in `Components`: all but those that rested without stepping at rest, or had ended, as of
        /// `RestingSeen`.
        std::vector<uint32_t> Awake;
        /// Those woken since `Awake` was made, to be put back in their places in it (`Update`'s list only).
        std::vector<Ref<Component>> Woken;
        /// The room of `Woken` while those in it are put back.
        std::vector<Ref<Component>> Spare;
        uint64_t RestingSeen = 0;
        /// What of a component's flags passes it over: being asleep, in `Update`'s list.
        uint8_t PassedOver = 0;
    };

    /// Lists a component that has come alive with hooks to run.
    void List(Component& component);
    void RunStarts();
    void RunHook(Component::Hook hook, void (Component::*method)());
    static void LookForAwake(HookList& list);
    static void PutBackWoken(HookList& list);
    void DropIdleComponents();
    void DestroyDoomed();
    static void RunDestroyHooks(Component& component);
    static void RunDestroyHooks(SceneObject& object);

    Container& _services;
    Scheduler _scheduler;
    std::vector<std::unique_ptr<Scene>> _scenes;
    /// The components that may want a per-frame hook, in the order in which they were enabled.
    std::vector<Ref<Component>> _running;
    /// Those of them that may want `Update`, `LateUpdate` and `OnBeforeRender`, in turn: most want only the first.
    HookList _hooked[3];
    /// Whether a component has shed a hook, stopped or ended since the lists were last swept: most frames none has.
    bool _sweepDue = false;
    /// Counts each object that began or ended resting, in any world, and each component that chose to step at rest:
    /// while the count stands, whatever rested when a world last looked rests still.
    static inline uint64_t _restingChanges = 0;
    /// Whether a component has come alive that has not started yet: most frames start none, and need not look.
    bool _startsDue = false;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};
