#pragma once

#include "engine/base/TypeId.h"

#include <cstddef>
#include <type_traits>
#include <utility>

class Owner;

/// Tells whether an `Owner` is still there. An empty one never is.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Owner* owner);
    Lifetime(const Lifetime& other);
    Lifetime(Lifetime&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const;
    /// Asks for the flag ahead of a walk that will read it.
    void Prefetch() const { __builtin_prefetch(_flag); }
    bool operator==(const Lifetime&) const = default;

private:
    friend Owner;

    struct Flag;

    Flag* _flag = nullptr;
};

/// The base of whatever has subscriptions, tweens or coroutines: they all end with it. Main thread only.
class Owner {
public:
    /// Something that must hear at once when its owner ends.
    class Dependent {
    public:
        Dependent() = default;
        Dependent(const Dependent&) = delete;
        Dependent& operator=(const Dependent&) = delete;

    protected:
        ~Dependent() { Detach(); }
        void AttachTo(const Owner& owner);
        void Detach();
        const Owner* AttachedOwner() const { return _owner; }

    private:
        friend Owner;

        virtual void OnOwnerEnded() = 0;

        const Owner* _owner = nullptr;
        Dependent* _previous = nullptr;
        Dependent* _next = nullptr;
    };

    Owner() = default;
    /// A copy is a new owner, with no subscriptions or coroutines.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { EndLifetime(); }

    /// Empties every `Ref` to this and ends its coroutines. The scene and the container call it before destructors run.
    void EndLifetime();
    bool HasEnded() const { return _ended; }

private:
    friend Lifetime;

    /// Its flag is made on first use.
    Lifetime::Flag& Flag() const;

    mutable Lifetime _lifetime;
    bool _ended = false;
};

[[noreturn]] void ThrowDeadRef(TypeId type);

/// Made with an owner's first `Ref` or `Dependent`: most owners never have either, and keep one word for both.
struct Lifetime::Flag {
    int Watchers = 1;
    bool Alive = true;
    /// The owner's dependents, newest first.
    Owner::Dependent* Dependents = nullptr;
};

inline Lifetime::Lifetime(const Lifetime& other) : _flag(other._flag) {
    if (_flag)
        ++_flag->Watchers;
}

inline Lifetime::~Lifetime() {
    if (_flag && --_flag->Watchers == 0)
        delete _flag;
}

inline bool Lifetime::IsAlive() const {
    return _flag && _flag->Alive;
}

/// A weak pointer to an `Owner`, or to an interface of one. It is null once that has ended, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _lifetime(OwnerOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_lifetime.IsAlive())
            ThrowDeadRef(TypeId::Of<T>());
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    /// Where it points, alive or not, for a search that should not read each lifetime.
    const T* Address() const { return _target; }
    /// Asks for what `Get` and the target's first fields read, ahead of a walk that will come to them.
    void Prefetch() const {
        _lifetime.Prefetch();
        __builtin_prefetch(_target);
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Owner* OwnerOf(U* target) {
        if constexpr (std::is_convertible_v<U*, const Owner*>)
            return target;
        else
            return target ? &dynamic_cast<const Owner&>(*target) : nullptr;
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};
