#pragma once

#include "engine/base/TypeId.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

class Container;

/// A field that the container fills after the constructor of its object has run.
///
/// Every component holds a few, so a field keeps its type and its kind in one word rather than in a vtable and two.
class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

protected:
    enum Kind : uintptr_t { Required = 0, Optional = 1, List = 2 };

    InjectedField(TypeId type, Kind kind);
    ~InjectedField();

    TypeId Type() const { return std::bit_cast<TypeId>(_spec & ~KindBits); }

private:
    friend Container;

    static constexpr uintptr_t KindBits = 3;

    Kind FieldKind() const { return static_cast<Kind>(_spec & KindBits); }
    void Fill(Container& container, TypeId into);

    /// The type's name, whose address is aligned, with the kind in its low bits.
    uintptr_t _spec;
};

/// Collects the injected fields of what is constructed while it is the newest collector.
class FieldCollector {
public:
    explicit FieldCollector(std::vector<InjectedField*>& fields);
    ~FieldCollector();
    FieldCollector(const FieldCollector&) = delete;

private:
    std::vector<InjectedField*>* _outer;
};

class SingleInjection : InjectedField {
protected:
    SingleInjection(TypeId type, bool optional) : InjectedField(type, optional ? Optional : Required) {}
    ~SingleInjection() = default;

    void* Require() const {
        if (!_service)
            ThrowUnfilled();
        return _service.get();
    }

    /// Owns a transient; only points at anything else.
    std::shared_ptr<void> _service;

private:
    friend InjectedField;

    [[noreturn]] void ThrowUnfilled() const;
};

/// The part of `InjectAll` that does not depend on its type.
class ListInjection : InjectedField {
protected:
    using Collect = void (*)(ListInjection& field);

    ListInjection(TypeId type, Collect collect) : InjectedField(type, List), _collect(collect) {}
    ~ListInjection() = default;

    std::vector<std::shared_ptr<void>> _services;

private:
    friend InjectedField;

    Collect _collect;
};

/// A collaborator from the container; `T` may be forward-declared. Not yet there in the constructor: a service that
/// needs it early has a public `void OnInjected()`.
template <class T>
class Inject final : SingleInjection {
public:
    Inject() : SingleInjection(TypeId::Of<T>(), false) {}

    T* Get() const { return static_cast<T*>(Require()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};

/// A collaborator that need not be bound.
template <class T>
class InjectOptional final : SingleInjection {
public:
    InjectOptional() : SingleInjection(TypeId::Of<T>(), true) {}

    T* Get() const { return static_cast<T*>(_service.get()); }
    T* operator->() const { return static_cast<T*>(Require()); }
    explicit operator bool() const { return _service != nullptr; }
};

/// Everything bound as `T`: the container's own in binding order, then its parent's.
template <class T>
class InjectAll final : ListInjection {
public:
    InjectAll() : ListInjection(TypeId::Of<T>(), &Cast) {}

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    size_t size() const { return _items.size(); }
    T* operator[](size_t index) const { return _items.at(index); }

private:
    static void Cast(ListInjection& field) {
        InjectAll& self = static_cast<InjectAll&>(field);
        for (const auto& service : self._services)
            self._items.push_back(static_cast<T*>(service.get()));
    }

    std::vector<T*> _items;
};
