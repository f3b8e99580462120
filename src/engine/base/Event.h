#pragma once

#include "engine/base/Faults.h"
#include "engine/base/Owner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// Turns a method of `owner` or a lambda into a callback. Either may leave out the arguments; its result is dropped.
template <class... Args, class T, class Handler>
std::function<void(Args...)> MakeCallback(T* owner, Handler handler) {
    return [owner, handler = std::move(handler)](Args... args) mutable {
        (void)owner;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, T*, Args&...>)
                (void)(owner->*handler)(args...);
            else
                (void)(owner->*handler)();
        } else if constexpr (std::is_invocable_v<Handler&, Args&...>) {
            (void)handler(args...);
        } else {
            (void)handler();
        }
    };
}

/// A callback that does nothing once `owner` has ended, for handing to something that may outlive it.
template <class... Args, class T, class Handler>
std::function<void(Args...)> WeakCallback(T* owner, Handler handler) {
    return [lifetime = Lifetime(owner), callback = MakeCallback<Args...>(owner, std::move(handler))](Args... args) {
        if (lifetime.IsAlive())
            callback(args...);
    };
}

/// Names one listener of an event. The default names none.
enum class ListenerId : uint32_t {};

/// The part of `Event` that does not depend on the arguments.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners belong to one object: a copy starts without any.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }
    ~ListenerList() { Clear(); }

    void Remove(ListenerId id);
    /// Removes all of an owner's listeners.
    void Remove(const Owner* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using Caller = void (*)(void* callback, void* arguments);

    ListenerId Append(const Owner* owner, std::shared_ptr<void> callback);
    void Deliver(Caller caller, void* arguments) const;

private:
    struct Listeners;

    std::shared_ptr<Listeners> _listeners;
};

/// Listeners, called in the order they were added, each until its owner ends.
///
/// During a delivery anything may change: a removed listener is not called, an added one waits for the next delivery,
/// and the event itself may be destroyed. A listener's exception is reported and the others still run.
template <class... Args>
class Event : public ListenerList {
public:
    template <class T, class Handler>
    ListenerId Add(T* owner, Handler handler) {
        return Append(owner, std::make_shared<Callback>(MakeCallback<Args...>(owner, std::move(handler))));
    }

    void Invoke(Args... args) const {
        auto call = [&](Callback& callback) { callback(args...); };
        Deliver([](void* callback,
                   void* with) { (*static_cast<decltype(call)*>(with))(*static_cast<Callback*>(callback)); },
                &call);
    }

private:
    using Callback = std::function<void(Args...)>;
};
