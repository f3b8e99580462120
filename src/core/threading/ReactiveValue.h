#pragma once

#include "engine/base/Event.h"

/// A value that tells its observers of each change, with the guarantees of `Event`.
template <class T>
class ReactiveValue {
public:
    ReactiveValue() = default;
    explicit ReactiveValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void Set(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        _observers.Invoke(_value);
    }

    /// `handler` is a method of `owner` or a lambda. It hears of later changes, not of the present value.
    template <class Observer, class Handler>
    ListenerId Subscribe(Observer* owner, Handler handler) const {
        return _observers.Add(owner, std::move(handler));
    }
    void Unsubscribe(ListenerId id) const { _observers.Remove(id); }
    void Unsubscribe(const Owner* owner) const { _observers.Remove(owner); }

private:
    T _value{};
    mutable Event<const T&> _observers;
};
