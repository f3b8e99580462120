#pragma once

#include "engine/di/SignalBus.h"

#include <optional>

namespace SignalSubscriptionExtensions {

/// Runs `handler` for the first signal that `predicate` accepts, and for no other.
template <class Signal, class T, class Handler>
ListenerId SubscribeOnce(SignalBus& bus, T* owner, Handler handler, std::function<bool(const Signal&)> predicate = {}) {
    const auto id = std::make_shared<ListenerId>();
    return *id = bus.Subscribe<Signal>(owner, [&bus, id, owner, handler = std::move(handler),
                                               predicate = std::move(predicate)](const Signal& signal) mutable {
        if (predicate && !predicate(signal))
            return;
        // First, because the handler may fire the same signal again.
        bus.Unsubscribe<Signal>(*id);
        CallHandler(owner, handler, signal);
    });
}

} // namespace SignalSubscriptionExtensions

/// Remembers the latest signal that the predicate accepted, for code that polls. It listens until it is destroyed
/// or disposed of.
template <class Signal>
class DisposableSignalSubscription : public Owner {
public:
    DisposableSignalSubscription(SignalBus& bus, std::function<bool(const Signal&)> predicate) {
        bus.Subscribe<Signal>(this, [this, predicate = std::move(predicate)](const Signal& signal) {
            if (predicate(signal)) {
                _signalObject = signal;
                _isDone = true;
            }
        });
    }
    DisposableSignalSubscription(const DisposableSignalSubscription&) = delete;

    bool IsDone() const { return _isDone; }
    const std::optional<Signal>& SignalObject() const { return _signalObject; }
    void Reset() { _isDone = false; }
    void Dispose() { EndLifetime(); }

private:
    bool _isDone = false;
    std::optional<Signal> _signalObject;
};
