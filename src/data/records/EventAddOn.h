#pragma once

#include "engine/base/TypeId.h"

#include <memory>

/// The add-on of a server event record, whose class depends on the event's type. No add-on class derives from
/// another, so `As` accepts exactly the class that was read. Copies share one add-on, as its record holds it.
class EventAddOn {
public:
    EventAddOn() = default;

    template <class T>
    static EventAddOn Of(T value) {
        EventAddOn addOn;
        addOn._type = TypeId::Of<T>();
        addOn._value = std::make_shared<T>(std::move(value));
        return addOn;
    }

    /// Null unless the add-on is a `T`.
    template <class T>
    const T* As() const {
        return _type == TypeId::Of<T>() ? static_cast<const T*>(_value.get()) : nullptr;
    }

    /// The shared add-on itself, for the one change that the event service makes to it once it is read.
    template <class T>
    T* Edit() {
        return _type == TypeId::Of<T>() ? static_cast<T*>(_value.get()) : nullptr;
    }

    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    TypeId Type() const { return _type; }
    explicit operator bool() const { return _value != nullptr; }

private:
    TypeId _type;
    std::shared_ptr<void> _value;
};
