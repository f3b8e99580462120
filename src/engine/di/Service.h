#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <memory>
#include <vector>

/// Lets a tickable sleep in the container that made it while it has nothing to do, so that the frame does not touch
/// it. Whatever gives it work wakes it first: woken before its turn in a frame, it takes that frame's tick.
class TickableSleep {
public:
    void Sleep(ITickable& tickable) { Set(tickable, true); }
    void Wake(ITickable& tickable) { Set(tickable, false); }

private:
    void Set(ITickable& tickable, bool asleep);

    InjectOptional<Container> _container;
    bool _asleep = false;
};

/// A base class lists the interfaces of all its services with `using ServiceInterfaces = Interfaces<IA, IB>;`.
template <class... Ts>
struct Interfaces {};

/// What the container knows of a class, so that installers can bind it from a forward declaration.
struct ServiceType {
    struct Interface {
        TypeId Type;
        void* (*Cast)(void* service);
    };

    TypeId Type;
    std::vector<Interface> Implements;
    std::shared_ptr<void> (*Construct)() = nullptr;
    void (*AfterInjection)(void* service) = nullptr;
    Owner* (*AsOwner)(void* service) = nullptr;

    template <class T, class... Named>
    static ServiceType Describe() {
        ServiceType type{TypeId::Of<T>()};
        type.AddThoseOf<T>(Interfaces<IInitializable, ITickable, IDisposable, IEarlyInitializable, IOnFirstFrame>());
        static_assert((std::is_convertible_v<T*, Named*> && ...), "The service does not implement that interface");
        type.AddThoseOf<T>(Interfaces<Named...>());
        if constexpr (requires { typename T::ServiceInterfaces; })
            type.AddThoseOf<T>(typename T::ServiceInterfaces());
        if constexpr (requires(T& service) { service.OnInjected(); })
            type.AfterInjection = [](void* service) { static_cast<T*>(service)->OnInjected(); };
        if constexpr (std::is_convertible_v<T*, Owner*>)
            type.AsOwner = [](void* service) -> Owner* { return static_cast<T*>(service); };
        return type;
    }

    /// As `Describe`, for a class that the container is to construct.
    template <class T, class... Named>
    static ServiceType Constructible() {
        ServiceType type = Describe<T, Named...>();
        type.Construct = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return type;
    }

    static void Register(ServiceType type);
    static bool IsRegistered(TypeId type);
    /// Throws if the class was never registered.
    static const ServiceType& Registered(TypeId type);

private:
    template <class T, class... Is>
    void AddThoseOf(Interfaces<Is...>) {
        (AddIfImplemented<T, Is>(), ...);
    }

    template <class T, class I>
    void AddIfImplemented() {
        if constexpr (std::is_convertible_v<T*, I*>)
            Add({TypeId::Of<I>(), [](void* service) -> void* { return static_cast<I*>(static_cast<T*>(service)); }});
    }

    void Add(Interface interface);
};

/// In a service's .cpp: `REGISTER_SERVICE(Server, IServer);`. The roles need not be listed.
#define REGISTER_SERVICE(...) RUN_AT_STARTUP(ServiceType::Register(ServiceType::Constructible<__VA_ARGS__>()))
