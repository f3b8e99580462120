#pragma once

#include "engine/di/Service.h"

#include <deque>
#include <functional>
#include <unordered_map>

/// One entry of a container. It answers for the class and all its interfaces with one shared object, until told
/// otherwise.
class Binding {
public:
    /// Answers for the class alone, so the container never initialises, ticks or disposes it.
    Binding& SelfOnly();
    Binding& InterfacesOnly();
    /// Answers only for one of the class's interfaces.
    template <class I>
    Binding& As() {
        return As(TypeId::Of<I>());
    }
    /// A new object for every injection, owned by whoever receives it.
    Binding& Transient();
    /// Answers only injections into the class `T`.
    template <class T>
    Binding& OnlyFor() {
        _onlyFor = TypeId::Of<T>();
        return *this;
    }

private:
    friend Container;

    Binding& As(TypeId type);
    bool Answers(TypeId type, TypeId into) const;
    void* Cast(void* service, TypeId type) const;

    ServiceType _service;
    std::function<std::shared_ptr<void>(Container&)> _factory;
    std::shared_ptr<void> _instance;
    TypeId _onlyFor;
    bool _self = true;
    bool _transient = false;
};

/// Creates services on first use, fills their `Inject` fields and runs their roles in binding order.
/// A child sees its parent's bindings behind its own. `Inject<Container>` gives the one that made the object.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds a class that has a `REGISTER_SERVICE`; a forward declaration at namespace scope is enough.
    template <class T>
    Binding& Bind() {
        return BindRegistered(TypeId::Of<T>());
    }

    /// Binds a complete class that needs no registration, with the interfaces named.
    template <class T, class... Named>
    Binding& BindType() {
        return Add(ServiceType::Constructible<T, Named...>());
    }

    /// Binds an object that is made on first use by `factory(container)`, which returns a `shared_ptr<T>`.
    template <class T, class... Named, class Factory>
    Binding& BindFactory(Factory factory) {
        Binding& binding = Add(ServiceType::Describe<T, Named...>());
        binding._factory = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(container));
        };
        return binding;
    }

    /// Binds a finished object, and keeps it.
    template <class T, class... Named>
    Binding& BindInstance(std::shared_ptr<T> instance) {
        Binding& binding = Add(ServiceType::Describe<T, Named...>());
        binding._instance = std::move(instance);
        return binding;
    }

    /// Binds a finished object that outlives the container's use of it.
    template <class T, class... Named>
    Binding& BindExisting(T& instance) {
        return BindInstance<T, Named...>(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
    }

    /// The shared object bound as `T`; of several, the first. Throws if there is none.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveShared(TypeId::Of<T>(), true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveShared(TypeId::Of<T>(), false));
    }

    /// As `Resolve`, for a transient binding.
    template <class T>
    std::shared_ptr<T> ResolveNew() {
        return std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), {}, true));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& service : ResolveAll(TypeId::Of<T>(), {}))
            all.push_back(std::static_pointer_cast<T>(std::move(service)));
        return all;
    }

    /// Constructs and injects an object of a class that need not be bound.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        std::vector<InjectedField*> fields;
        std::shared_ptr<T> object;
        {
            const FieldCollector collector(fields);
            object = std::make_shared<T>(std::forward<Args>(args)...);
        }
        Fill(fields, TypeId::Of<T>());
        if constexpr (requires { object->OnInjected(); })
            object->OnInjected();
        return object;
    }

    /// Creates this container's own services that have a role, and runs the initialisable ones.
    void Initialize();
    /// Ticks the tickable services, then the initialised children. The list may change meanwhile.
    void Tick();
    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);

    std::shared_ptr<void> Resolve(TypeId type, TypeId into, bool required);
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId type, TypeId into);
    void Fill(const std::vector<InjectedField*>& fields, TypeId into);

private:
    Binding& BindRegistered(TypeId type);
    Binding& Add(ServiceType service);
    void* ResolveShared(TypeId type, bool required);
    std::shared_ptr<void> Provide(Binding& binding, TypeId as);
    std::shared_ptr<void> Construct(Binding& binding);
    std::vector<std::shared_ptr<void>> ResolveOwn(TypeId type, TypeId into);

    Container* _parent;
    std::vector<Container*> _children;
    std::deque<Binding> _bindings;
    std::unordered_map<TypeId, std::vector<Binding*>> _candidates;
    std::vector<Binding*> _created;
    /// Keeps the role holders that are transient.
    std::vector<std::shared_ptr<void>> _roleHolders;
    std::vector<ITickable*> _tickables;
    std::vector<IDisposable*> _disposables;
    bool _initialized = false;
};
