#pragma once

#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

class ChildLink;
class Drawable;
class Markup;
class SceneObject;

/// A behaviour of a scene object. Its hooks run in this order:
///
///     constructor, injection, Configure, `Child` fields bound, OnCreated    even while the object is inactive
///     Awake                      once, when the object is first active
///     OnEnable                   inside the call that activates or enables it
///     Start                      once, before its first Update
///     Update, LateUpdate, OnBeforeRender      every frame while active and enabled
///     OnDisable                  inside the call that deactivates or disables it, and before OnDestroy
///     OnDestroy                  at the end of the frame, if it has woken
///
/// No hook runs when the whole engine shuts down.
class Component : public Owner {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Ties a coroutine to the object's activity: it is cancelled when the object is deactivated.
    Async<> StartRoutine(Async<> routine);
    void StopAllRoutines();

    /// Removes this component from its object at the end of the frame.
    void DestroyComponent();

    bool IsAsleep() const { return _hooks & Asleep; }
    /// Whether its class's `Update` is the very one of the class that named itself `SleepingUpdate`, and not an
    /// override that may have more to do. Only such an `Update` may put the component to sleep.
    bool HasSleepingUpdate() const { return _hooks & MaySleep; }

    /// What the stage asks of every component of every object in sight at each frame, quicker than a cast.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    /// Reads the attributes of the template's element. An attribute that nobody reads is an error.
    virtual void Configure(const Markup& markup) {}
    /// The whole template now exists, configured and linked.
    virtual void OnCreated() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// These three take a component that does not override them off the list, so an override must not call them.
    virtual void Update() { _hooks &= ~UpdateHook; }
    virtual void LateUpdate() { _hooks &= ~LateUpdateHook; }
    virtual void OnBeforeRender() { _hooks &= ~BeforeRenderHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Goes on being stepped while its object rests, as what decides for a window rather than shows it.
    void StepAtRest();

    /// Passes over its `Update` until `WakeUp`, for one that has nothing to do until something gives it work. It
    /// loses no place: woken, it runs where it would have, in the same pass if that place is still to come.
    void SleepInUpdate() { _hooks |= Asleep; }
    void WakeUp() {
        if (_hooks & Asleep)
            WakeUpListed();
    }

    /// The object's rectangle has a new size. Only while active and enabled, as the next one.
    virtual void OnResized() {}
    /// A direct child was added, removed, reordered, resized, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend ChildLink;
    friend SceneObject;
    friend class Templates;
    friend class World;
    friend struct ComponentType;

    enum Hook { UpdateHook = 1, LateUpdateHook = 2, BeforeRenderHook = 4 };
    /// Beside the hooks, in their byte.
    static constexpr uint8_t Hooks = UpdateHook | LateUpdateHook | BeforeRenderHook, StepsAtRest = 0x80, Asleep = 0x40,
                             MaySleep = 0x20;

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` is owed.
    void Refresh();
    void LinkChildren();
    void WakeUpListed();

    // The flags first, where they fill the end of `Owner`'s last word rather than starting a word of their own.
    uint8_t _hooks = UpdateHook | LateUpdateHook | BeforeRenderHook;
    bool _enabled = true;
    bool _created = false;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;
    SceneObject* _object = nullptr;
    ChildLink* _links = nullptr;
    /// Made with the first coroutine: most components never start one.
    std::unique_ptr<std::vector<Async<>>> _routines;
};

/// A class whose `Update` is that of the class it names as `SleepingUpdate`, which must declare it public: an override
/// in between, or one that is not public, fails the test.
template <class T>
concept SleepsInItsUpdate = requires {
    typename T::SleepingUpdate;
    requires std::is_same_v<decltype(&T::Update), void (T::SleepingUpdate::*)()>;
};

/// The components that templates can name.
struct ComponentType {
    TypeId Type;
    std::unique_ptr<Component> (*Construct)();

    template <class T>
    static ComponentType Of() {
        return {TypeId::Of<T>(), []() -> std::unique_ptr<Component> {
                    auto component = std::make_unique<T>();
                    if constexpr (SleepsInItsUpdate<T>)
                        component->_hooks |= Component::MaySleep;
                    return component;
                }};
    }

    static void Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
};

/// In a component's .cpp: makes its class name a template tag, and a value of `with`, `view` and `window`.
#define REGISTER_COMPONENT(Class) RUN_AT_STARTUP(ComponentType::Register(ComponentType::Of<Class>()))
