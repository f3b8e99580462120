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
        SignalListeners& listeners = Listeners(TypeId::Of<Signal>());
        return listeners.Append(owner, ListenerList::MakeCallee<const Signal&>(owner, std::move(handler)));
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
        Listeners(TypeId::Of<Signal>()).Deliver(ListenerList::Pack<const Signal&>(signal).data());
    }

private:
    /// One signal's listeners, each called with the signal's own type.
    class SignalListeners : public ListenerList {
    public:
        using ListenerList::Append;
        using ListenerList::Deliver;
    };

    void Declare(TypeId signal);
    SignalListeners& Listeners(TypeId signal);

    std::unordered_map<TypeId, SignalListeners> _signals;
};
