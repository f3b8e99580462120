/*
 * Resolves services by type from bindings, constructs them on demand, and runs their start, ticks
 * and end. A lookup narrows the bindings by type hash, lets each binding say whether it answers,
 * then constructs or reuses its service, and turns to the parent container if nothing here fits.
 * Construct collects a service's injected fields, fills them through further lookups and records
 * shared services in order of completion; the destructor walks that record backwards. Initialize
 * must run before a parent ticks this container.
 */
#include "engine/di/Container.h"

#include "engine/base/Faults.h"
#include "engine/base/Format.h"

#include <algorithm>

// One bit for each interface, all set at first: three interfaces give 0b111. The shift is done in
// 64 bits so that 32 interfaces still fill the mask.
Binding::Binding(const ServiceType& service)
    : _service(&service), _interfaces(uint32_t((uint64_t(1) << service.Implements.size()) - 1)) {}

Binding& Binding::SelfOnly() {
    _interfaces = 0;
    return *this;
}

Binding& Binding::InterfacesOnly() {
    _self = false;
    return *this;
}

// Narrows what the binding already offers and never adds an interface back: after SelfOnly, asking
// for an interface fails.
Binding& Binding::As(TypeId type) {
    const auto& interfaces = _service->Implements;
    for (size_t at = 0; at < interfaces.size(); ++at)
        if (interfaces[at].Type != type)
            _interfaces &= ~(uint32_t(1) << at);
    _self = type == _service->Type;
    if (_service->Type && !_self && _interfaces == 0)
        Fail("{} is not registered with the interface {}", _service->Type.Name(), type.Name());
    return *this;
}

Binding& Binding::Transient() {
    _transient = true;
    return *this;
}

bool Binding::Answers(TypeId type, TypeId into) const {
    // A binding limited to one consumer is passed over for all others, so the lookup goes on to
    // the next candidate.
    if (_onlyFor && _onlyFor != into)
        return false;
    if (type == _service->Type)
        return _self;
    const auto& interfaces = _service->Implements;
    for (size_t at = 0; at < interfaces.size(); ++at)
        if (Keeps(at) && interfaces[at].Type == type)
            return true;
    return false;
}

// An interface may lie at another address inside the object, so its registered cast must be used;
// the service's own type needs none.
void* Binding::Cast(void* service, TypeId type) const {
    const auto& interfaces = _service->Implements;
    for (size_t at = 0; at < interfaces.size(); ++at)
        if (Keeps(at) && interfaces[at].Type == type)
            return interfaces[at].Cast(service);
    return service;
}

Container::Container(Container* parent) : _parent(parent) {
    if (_parent)
        _parent->_children.push_back(this);
    BindExisting(*this);
}

Container::~Container() {
    // Services are disposed of newest first while every instance still exists, and a throwing one
    // does not stop the rest.
    for (size_t i = _disposables.size(); i-- > 0;)
        Faults::Guard([&] { _disposables[i]->Dispose(); });
    // Works on a copy, since the callbacks that run as lifetimes end may construct services and so
    // grow the list. All owners end before any destructor runs.
    for (Binding* binding : std::vector(_created))
        if (binding->_service->AsOwner)
            binding->_service->AsOwner(binding->_instance.get())->EndLifetime();
    // Frees the transient role holders while the shared services that they may use are still
    // there.
    _roleHolders.clear();
    while (!_created.empty()) {
        Binding* newest = _created.back();
        // Taken off the list first, so the list never names a service whose destructor is running.
        _created.pop_back();
        newest->_instance.reset();
    }
    // Emptied rather than erased, because the parent may be walking its children in Tick, which
    // clears empty places afterwards.
    if (_parent)
        std::ranges::replace(_parent->_children, this, nullptr);
}

Binding& Container::BindRegistered(TypeId type) {
    return Add(ServiceType::Registered(type));
}

Binding& Container::Add(const ServiceType& service) {
    Binding& binding = _bindings.emplace_back(service);
    const auto hash = std::hash<TypeId>();
    // The binding's address is kept, so `_bindings` must not move its elements as it grows.
    // Interfaces are listed even if they are switched off later; Answers filters them.
    _candidates.emplace_back(hash(service.Type), &binding);
    for (const auto& interface : service.Implements)
        _candidates.emplace_back(hash(interface.Type), &binding);
    return binding;
}

std::span<const std::pair<size_t, Binding*>> Container::CandidatesFor(TypeId type) {
    const auto byType = [](const auto& candidate) { return candidate.first; };
    // Only the entries added since the last lookup are sorted, then merged in. Both steps are
    // stable, so among bindings of one type the earliest comes first. The returned span is good
    // only until the next binding is added.
    if (_sortedCandidates != _candidates.size()) {
        const auto newest = _candidates.begin() + std::ptrdiff_t(_sortedCandidates);
        std::ranges::stable_sort(newest, _candidates.end(), {}, byType);
        std::ranges::inplace_merge(_candidates.begin(), newest, _candidates.end(), {}, byType);
        _sortedCandidates = _candidates.size();
    }
    return std::ranges::equal_range(_candidates, std::hash<TypeId>()(type), {}, byType);
}

std::shared_ptr<void> Container::Construct(Binding& binding) {
    std::vector<InjectedField*> fields;
    std::shared_ptr<void> service;
    {
        // Fields gathered here are filled only after construction, so a constructor must not use
        // them yet.
        const FieldCollector collector(fields);
        service = binding._factory ? (*binding._factory)(*this) : binding._service->Construct();
    }
    // Stored before its fields are filled, so that a cycle finds it.
    if (!binding._transient)
        binding._instance = service;
    const auto remember = [&] {
        if (!binding._transient)
            _created.push_back(&binding);
    };
    try {
        Fill(fields, binding._service->Type);
    } catch (...) {
        // A service whose injection failed is already stored, so it is listed too and gets
        // destroyed in its turn.
        remember();
        throw;
    }
    // Listed after what it depends on, and so destroyed before that.
    remember();
    if (binding._service->AfterInjection)
        binding._service->AfterInjection(service.get());
    return service;
}

// A shared service comes back as a pointer with a use count of 0, a transient one with real
// ownership. ResolveShared tells them apart by that count.
std::shared_ptr<void> Container::Provide(Binding& binding, TypeId as) {
    const std::shared_ptr<void> service = binding._instance ? binding._instance : Construct(binding);
    // Shared services are handed out without ownership: cycles between them would never be freed.
    return {binding._transient ? service : nullptr, binding.Cast(service.get(), as)};
}

std::shared_ptr<void> Container::Resolve(TypeId type, TypeId into, bool required) {
    // The first binding that answers wins. Returning at once matters, because Provide may add
    // bindings and invalidate the span being walked.
    for (const auto& [_, binding] : CandidatesFor(type))
        if (binding->Answers(type, into))
            return Provide(*binding, type);
    if (_parent)
        return _parent->Resolve(type, into, required);
    if (required)
        Fail("Nothing is bound for {}, which {} needs", type.Name(), into ? into.Name() : "a caller");
    return nullptr;
}

void* Container::ResolveShared(TypeId type, bool required) {
    const std::shared_ptr<void> service = Resolve(type, {}, required);
    // A transient service would die with the local pointer, leaving the caller a dangling address.
    if (service.use_count() > 0)
        Fail("{} is transient: inject it, or use ResolveNew", type.Name());
    return service.get();
}

std::vector<std::shared_ptr<void>> Container::ResolveOwn(TypeId type, TypeId into) {
    // Providing one may bind more.
    std::vector<Binding*> candidates;
    for (const auto& [_, binding] : CandidatesFor(type))
        candidates.push_back(binding);
    std::vector<std::shared_ptr<void>> services;
    for (Binding* binding : candidates)
        if (binding->Answers(type, into))
            services.push_back(Provide(*binding, type));
    return services;
}

std::vector<std::shared_ptr<void>> Container::ResolveAll(TypeId type, TypeId into) {
    auto services = ResolveOwn(type, into);
    if (_parent)
        std::ranges::move(_parent->ResolveAll(type, into), std::back_inserter(services));
    return services;
}

void Container::Fill(const std::vector<InjectedField*>& fields, TypeId into) {
    for (InjectedField* field : fields)
        field->Fill(*this, into);
}

void Container::Initialize() {
    // Looks in this container only, since a parent handles its own services. The pointers are kept
    // in `_roleHolders`, without which transient holders would be destroyed right away.
    const auto holdersOf = [this]<class Role>(std::vector<Role*>& list) {
        for (const auto& service : ResolveOwn(TypeId::Of<Role>(), {})) {
            list.push_back(static_cast<Role*>(service.get()));
            _roleHolders.push_back(service);
        }
    };
    std::vector<IInitializable*> initializables;
    holdersOf(initializables);
    std::vector<ITickable*> tickables;
    holdersOf(tickables);
    for (ITickable* tickable : tickables)
        _tickables.push_back({tickable});
    holdersOf(_disposables);
    // The bindings are made: their list is kept without the room that it grew by.
    _candidates.shrink_to_fit();

    _initialized = true;
    // By now every holder of a role has been constructed and injected, so one may call another,
    // though that one may not have been initialised yet.
    for (IInitializable* service : initializables)
        Faults::Guard([service] { service->Initialize(); });
}

// Each entry is copied before its call: a service that adds a tickable may reallocate the list,
// and a reference into it would dangle.
void Container::Tick() {
    // Removal only empties a place, and additions wait for the next frame.
    for (size_t i = 0, count = _tickables.size(); i < count; ++i)
        if (const Ticked ticked = _tickables[i]; ticked.Tickable && !ticked.Asleep)
            Faults::Guard([tickable = ticked.Tickable] { tickable->Tick(); });
    std::erase_if(_tickables, [](const Ticked& ticked) { return !ticked.Tickable; });

    // Walked by index up to the old count, so children made during the walk wait for the next
    // frame and destroyed ones are skipped as null.
    for (size_t i = 0, count = _children.size(); i < count; ++i)
        if (_children[i] && _children[i]->_initialized)
            _children[i]->Tick();
    std::erase(_children, nullptr);
}

void Container::AddTickable(ITickable& tickable) {
    // Adding twice has no effect. One removed earlier in the same frame no longer matches its
    // emptied place and gets a new one.
    if (std::ranges::find(_tickables, &tickable, &Ticked::Tickable) == _tickables.end())
        _tickables.push_back({&tickable});
}

void Container::RemoveTickable(ITickable& tickable) {
    for (Ticked& ticked : _tickables)
        if (ticked.Tickable == &tickable)
            ticked.Tickable = nullptr;
}

void Container::SetAsleep(ITickable& tickable, bool asleep) {
    if (const auto found = std::ranges::find(_tickables, &tickable, &Ticked::Tickable); found != _tickables.end())
        found->Asleep = asleep;
}

void TickableSleep::Set(ITickable& tickable, bool asleep) {
    // The state is recorded even without a container, but the list is searched only when the state
    // changes.
    if (std::exchange(_asleep, asleep) != asleep && _container)
        _container->SetAsleep(tickable, asleep);
}
