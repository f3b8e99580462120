#pragma once

#include "engine/di/Service.h"

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

/// One entry of a container. It answers for the class and all its interfaces with one shared object, until told
/// otherwise.
class Binding {
public:
    /// Made by a container only; `service` outlives it.
    explicit Binding(const ServiceType& service);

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

    using Factory = std::function<std::shared_ptr<void>(Container&)>;

    Binding& As(TypeId type);
    bool Answers(TypeId type, TypeId into) const;
    void* Cast(void* service, TypeId type) const;
    /// The interfaces of the class that it still answers for.
    bool Keeps(size_t interface) const { return (_interfaces >> interface) & 1; }

    /// The registry's, or that of the bound type, made once: a container binds a thousand services, and a copy of
    /// each description apiece took most of their room.
    const ServiceType* _service;
    /// One bit for each of the service's interfaces.
    uint32_t _interfaces;
    bool _self = true;
    bool _transient = false;
    /// Only for a service made by a factory.
    std::unique_ptr<Factory> _factory;
    std::shared_ptr<void> _instance;
    TypeId _onlyFor;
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
        static const ServiceType type = ServiceType::Constructible<T, Named...>();
        return Add(type);
    }

    /// Binds an object that is made on first use by `factory(container)`, which returns a `shared_ptr<T>`.
    template <class T, class... Named, class Factory>
    Binding& BindFactory(Factory factory) {
        static const ServiceType type = ServiceType::Describe<T, Named...>();
        Binding& binding = Add(type);
        binding._factory = std::make_unique<Binding::Factory>(
            [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
                return std::shared_ptr<T>(factory(container));
            });
        return binding;
    }

    /// Binds a finished object, and keeps it.
    template <class T, class... Named>
    Binding& BindInstance(std::shared_ptr<T> instance) {
        static const ServiceType type = ServiceType::Describe<T, Named...>();
        Binding& binding = Add(type);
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
    /// One with nothing to do sleeps: it keeps its place in the list, but is neither ticked nor touched until it is
    /// woken, and woken before this frame's turn it takes this frame's tick. One that the list lacks is let be.
    void SetAsleep(ITickable& tickable, bool asleep);

    std::shared_ptr<void> Resolve(TypeId type, TypeId into, bool required);
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId type, TypeId into);
    void Fill(const std::vector<InjectedField*>& fields, TypeId into);

private:
    Binding& BindRegistered(TypeId type);
    /// `service` outlives the container.
    Binding& Add(const ServiceType& service);
    /// The bindings that may answer for a type, in binding order.
    std::span<const std::pair<size_t, Binding*>> CandidatesFor(TypeId type);
    void* ResolveShared(TypeId type, bool required);
    std::shared_ptr<void> Provide(Binding& binding, TypeId as);
    std::shared_ptr<void> Construct(Binding& binding);
    std::vector<std::shared_ptr<void>> ResolveOwn(TypeId type, TypeId into);

    Container* _parent;
    std::vector<Container*> _children;
    std::deque<Binding> _bindings;
    /// Each type that a binding may answer for (by its hash, which tells types apart) with the binding: sorted by type
    /// and then in binding order, but for the newest, which are merged in at the next lookup.
    std::vector<std::pair<size_t, Binding*>> _candidates;
    size_t _sortedCandidates = 0;
    std::vector<Binding*> _created;
    /// Keeps the role holders that are transient.
    std::vector<std::shared_ptr<void>> _roleHolders;
    struct Ticked {
        ITickable* Tickable;
        bool Asleep = false;
    };
    std::vector<Ticked> _tickables;
    std::vector<IDisposable*> _disposables;
    bool _initialized = false;
};
