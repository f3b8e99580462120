#pragma once

#include "engine/base/TypeId.h"

#include <memory>
#include <vector>

class Container;

/// A field that the container fills after the constructor of its object has run.
class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

protected:
    InjectedField();
    ~InjectedField();

private:
    friend Container;

    virtual void Fill(Container& container, TypeId into) = 0;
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
    SingleInjection(TypeId type, bool optional) : _type(type), _optional(optional) {}
    ~SingleInjection() = default;

    void* Require() const {
        if (!_service)
            ThrowUnfilled();
        return _service.get();
    }

    /// Owns a transient; only points at anything else.
    std::shared_ptr<void> _service;

private:
    void Fill(Container& container, TypeId into) override;
    [[noreturn]] void ThrowUnfilled() const;

    TypeId _type;
    bool _optional;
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

std::vector<std::shared_ptr<void>> ResolveListFor(Container& container, TypeId type, TypeId into);

/// Everything bound as `T`: the container's own in binding order, then its parent's.
template <class T>
class InjectAll final : InjectedField {
public:
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    size_t size() const { return _items.size(); }
    T* operator[](size_t index) const { return _items.at(index); }

private:
    void Fill(Container& container, TypeId into) override {
        _services = ResolveListFor(container, TypeId::Of<T>(), into);
        for (const auto& service : _services)
            _items.push_back(static_cast<T*>(service.get()));
    }

    std::vector<std::shared_ptr<void>> _services;
    std::vector<T*> _items;
};
