#pragma once

#include "engine/base/Event.h"

#include <unordered_map>

/// Delivers signals inside `Fire`, in the order of subscription and with the guarantees of `Event`.
/// Using a signal that was not declared throws.
class SignalBus {
public:
    /// Forward declarations at namespace scope are enough.
    template <class... Signals>
    void Declare() {
        for (const TypeId signal : {TypeId::Of<Signals>()...})
            Declare(signal);
    }

    /// `handler` is a method of `owner` or a lambda, taking the signal or nothing. It ends with the owner.
    template <class Signal, class T, class Handler>
    ListenerId Subscribe(T* owner, Handler handler) {
        return Listeners(TypeId::Of<Signal>())
            .Add(owner, [callback = MakeCallback<const Signal&>(owner, std::move(handler))](const void* signal) {
                callback(*static_cast<const Signal*>(signal));
            });
    }

    /// Ends all of an owner's subscriptions to the signal, if it has any.
    template <class Signal>
    void Unsubscribe(const Owner* owner) {
        Listeners(TypeId::Of<Signal>()).Remove(owner);
    }

    template <class Signal>
    void Unsubscribe(ListenerId id) {
        Listeners(TypeId::Of<Signal>()).Remove(id);
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Listeners(TypeId::Of<Signal>()).Invoke(&signal);
    }

private:
    void Declare(TypeId signal);
    Event<const void*>& Listeners(TypeId signal);

    std::unordered_map<TypeId, Event<const void*>> _signals;
};
