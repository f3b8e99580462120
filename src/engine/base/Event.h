#pragma once

#include "engine/base/Faults.h"
#include "engine/base/Owner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

/// Calls a handler as `MakeCallback` describes: a method of `owner` or a lambda, either of which may leave out the
/// arguments; its result is dropped.
template <class... Args, class T, class Handler>
void CallHandler(T* owner, Handler& handler, Args&&... args) {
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
}

/// Turns a method of `owner` or a lambda into a callback. Either may leave out the arguments; its result is dropped.
template <class... Args, class T, class Handler>
std::function<void(Args...)> MakeCallback(T* owner, Handler handler) {
    return [owner, handler = std::move(handler)](Args... args) mutable { CallHandler(owner, handler, args...); };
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

/// The part of `Event` that depends neither on the arguments nor on the handlers.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners belong to one object: a copy starts without any.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }
    ~ListenerList();

    void Remove(ListenerId id);
    /// Removes all of an owner's listeners.
    void Remove(const Owner* owner);
    void Clear();
    bool IsEmpty() const;

    /// One listener's handler and the one function that knows its type. A method with its object, or a small lambda
    /// that copies as bytes, is kept in place; anything else is kept on the heap, to be freed with `Free` and copied
    /// with `Copy`. `OwnedCallee` does both.
    struct Callee {
        /// `arguments` points to one pointer for each argument.
        void (*Call)(void* handler, void* const* arguments);
        void (*Free)(void* handler);
        /// Null for a handler that cannot be copied.
        void* (*Copy)(const void* handler);
        alignas(void*) std::byte Room[3 * sizeof(void*)];
    };

    /// A callee for handlers of `Args`, called with pointers to arguments of those types.
    template <class... Args, class T, class Handler>
    static Callee MakeCallee(T* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return InPlace(&Invoke<Method<T, Handler>, Args...>, Method<T, Handler>{owner, handler});
        } else if constexpr (sizeof(Handler) <= sizeof(Callee::Room) && alignof(Handler) <= alignof(void*) &&
                             std::is_trivially_copyable_v<Handler> && IsConstCallable<Handler, Args...>()) {
            return InPlace(&Invoke<Handler, Args...>, handler);
        } else {
            Callee callee{&Invoke<Handler, Args...>, &Delete<Handler>, nullptr, {}};
            if constexpr (std::is_copy_constructible_v<Handler>)
                callee.Copy = &Duplicate<Handler>;
            Handler* kept = new Handler(std::move(handler));
            std::memcpy(callee.Room, &kept, sizeof kept);
            return callee;
        }
    }

    /// Calls a callee. One kept in place is called on a copy of itself, since whatever holds it may move meanwhile; it
    /// copies as bytes and keeps no state of its own.
    static void Call(const Callee& callee, void* const* arguments);

    /// The pointers that a callee of `Args` is called with.
    template <class... Args>
    static std::array<void*, sizeof...(Args)> Pack(const std::remove_reference_t<Args>&... args) {
        return {const_cast<void*>(static_cast<const void*>(&args))...};
    }

protected:
    /// Takes over the callee's handler, even when it throws.
    ListenerId Append(const Owner* owner, const Callee& callee);
    /// Calls each listener that was there when the delivery began and is still there.
    void Deliver(void* const* arguments) const;

private:
    struct Listeners;

    template <class T, class Handler>
    struct Method {
        T* Owner;
        Handler Pointer;
    };

    template <class Arg>
    using Unpacked =
        std::conditional_t<std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>>, Arg,
                           const std::remove_reference_t<Arg>&>;

    template <class Stored>
    struct IsMethod : std::false_type {};
    template <class T, class Handler>
    struct IsMethod<Method<T, Handler>> : std::true_type {};

    template <class Handler, class... Args>
    static constexpr bool IsConstCallable() {
        if constexpr (std::is_invocable_v<Handler&, Unpacked<Args>...>)
            return std::is_invocable_v<const Handler&, Unpacked<Args>...>;
        else
            return std::is_invocable_v<const Handler&>;
    }

    template <class Stored>
    static Callee InPlace(void (*call)(void*, void* const*), const Stored& stored) {
        Callee callee{call, nullptr, nullptr, {}};
        std::memcpy(callee.Room, &stored, sizeof stored);
        return callee;
    }

    /// A value argument reaches the handler as a constant, since every listener is given the same one.
    template <class Arg>
    static Unpacked<Arg> Unpack(void* argument) {
        return *static_cast<std::remove_reference_t<Arg>*>(argument);
    }

    template <class Stored, class... Args>
    static void Invoke(void* handler, void* const* arguments) {
        Stored& stored = *std::launder(static_cast<Stored*>(handler));
        (void)arguments;
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (IsMethod<Stored>::value)
                CallHandler(stored.Owner, stored.Pointer, Unpack<Args>(arguments[I])...);
            else
                CallHandler(static_cast<void*>(nullptr), stored, Unpack<Args>(arguments[I])...);
        }(std::index_sequence_for<Args...>{});
    }

    template <class Handler>
    static void Delete(void* handler) {
        delete static_cast<Handler*>(handler);
    }

    template <class Handler>
    static void* Duplicate(const void* handler) {
        return new Handler(*static_cast<const Handler*>(handler));
    }

    /// Made with the first listener. A delivery keeps it alive while it walks it, even when the event is destroyed
    /// meanwhile: the last delivery then frees it.
    Listeners* _listeners = nullptr;
};

/// A callee that owns its handler: it frees it, and a copy copies it.
class OwnedCallee {
public:
    /// Takes over the callee's handler.
    explicit OwnedCallee(const ListenerList::Callee& callee) noexcept : _callee(callee) {}
    OwnedCallee(const OwnedCallee& other);
    OwnedCallee(OwnedCallee&& other) noexcept : _callee(other._callee) { other._callee.Free = nullptr; }
    OwnedCallee& operator=(OwnedCallee other) noexcept {
        std::swap(_callee, other._callee);
        return *this;
    }
    ~OwnedCallee() {
        if (_callee.Free)
            _callee.Free(OnHeap(_callee));
    }

    void operator()(void* const* arguments) const { ListenerList::Call(_callee, arguments); }

    static void* OnHeap(const ListenerList::Callee& callee) {
        void* handler;
        std::memcpy(&handler, callee.Room, sizeof handler);
        return handler;
    }

private:
    ListenerList::Callee _callee;
};

/// Listeners, called in the order they were added, each until its owner ends.
///
/// During a delivery anything may change: a removed listener is not called, an added one waits for the next delivery,
/// and the event itself may be destroyed. A listener's exception is reported and the others still run.
template <class... Args>
class Event : public ListenerList {
public:
    /// `handler` is a method of `owner` or a lambda, which may leave out the arguments. A value argument reaches it
    /// as a constant, since every listener is given the same one.
    template <class T, class Handler>
    ListenerId Add(T* owner, Handler handler) {
        return Append(owner, MakeCallee<Args...>(owner, std::move(handler)));
    }

    void Invoke(Args... args) const { Deliver(Pack<Args...>(args...).data()); }
};
