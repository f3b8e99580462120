#pragma once

#include "engine/async/AsyncMemory.h"
#include "engine/async/AsyncState.h"

#include <type_traits>
#include <utility>

template <class T>
class AsyncPromise;

/// Work that ends later. A coroutine that returns one starts at once, and need not be awaited or kept.
///
/// A method of an `Owner` (or a function whose first parameter is one) is never resumed after that owner has ended.
/// An exception goes to whoever awaits it, or else is reported. Take parameters by value, and never make a coroutine
/// of a capturing lambda: references and captures are gone after the first wait.
template <class T = void>
class Async;

template <>
class Async<void> {
public:
    using promise_type = AsyncPromise<void>;

    /// Work that is already done.
    Async() = default;
    explicit Async(std::shared_ptr<AsyncState> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsRunning(); }
    bool IsDone() const { return !IsRunning(); }
    bool Succeeded() const { return !_state || _state->Current() == AsyncState::Status::Succeeded; }
    /// Ends the work where it waits, along with those of its owner's coroutines that it is waiting for.
    void Cancel() const {
        if (_state)
            _state->Cancel();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        // Three holders are always there: this handle, the coroutine's frame, and whatever that waits for.
        _state->AddWaiter(waiter.promise().State(), _state.use_count() <= 3);
    }
    void await_resume() const {
        if (_state)
            _state->ThrowIfUnsuccessful();
    }

protected:
    std::shared_ptr<AsyncState> _state;
};

template <class T>
class Async : public Async<void> {
public:
    using promise_type = AsyncPromise<T>;

    Async() = default;
    explicit Async(std::shared_ptr<AsyncResult<T>> state) : Async<void>(std::move(state)) {}

    /// The result of finished work; throws if it failed or is still running.
    T& Result() const {
        Async<void>::await_resume();
        auto* result = static_cast<AsyncResult<T>*>(_state.get());
        if (!result || !result->Value)
            throw std::bad_optional_access();
        return *result->Value;
    }

    T await_resume() const {
        if constexpr (std::is_copy_constructible_v<T>)
            return Result();
        else
            return std::move(Result());
    }

    /// Awaiting a coroutine's own handle, which nobody else holds, moves the result out instead of copying it.
    auto operator co_await() && { return Taker{std::move(*this)}; }

private:
    struct Taker {
        Async Work;
        bool Sole = false;

        bool await_ready() {
            Sole = Work._state && Work._state.use_count() == 1;
            return Work.await_ready();
        }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            // As in `Async<void>::await_suspend`: this handle, the frame, and whatever that waits for.
            Sole = Work._state.use_count() <= 3 && Work._state->IsCoroutine();
            Work.await_suspend(waiter);
        }
        T await_resume() {
            if (!Sole)
                return Work.await_resume();
            return std::move(Work.Result());
        }
    };
};

template <class T>
class AsyncPromiseBase {
public:
    AsyncPromiseBase() = default;

    template <class First, class... Rest>
    explicit AsyncPromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Owner*>)
            _owner = &first;
        else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, const Owner*>)
            _owner = first;
    }

    AsyncState& State() const { return *_state; }

    // Frames come from memory kept for them, as work is started again and again.
    static void* operator new(size_t bytes) { return AsyncMemory::Take(bytes); }
    static void operator delete(void* frame, size_t bytes) noexcept { AsyncMemory::Give(frame, bytes); }

    Async<T> get_return_object() { return Async<T>(_state); }
    auto initial_suspend() {
        struct Starter : std::suspend_always {
            AsyncState* State;
            const Owner* By;
            void await_suspend(std::coroutine_handle<> frame) const { State->Start(frame, By); }
        };
        return Starter{{}, _state.get(), _owner};
    }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

protected:
    std::shared_ptr<AsyncResult<T>> _state = AsyncMemory::MakeShared<AsyncResult<T>>();
    const Owner* _owner = nullptr;
};

template <class T>
class AsyncPromise : public AsyncPromiseBase<T> {
public:
    using AsyncPromiseBase<T>::AsyncPromiseBase;
    void return_value(T value) { this->_state->Value.emplace(std::move(value)); }
};

template <>
class AsyncPromise<void> : public AsyncPromiseBase<void> {
public:
    using AsyncPromiseBase::AsyncPromiseBase;
    void return_void() {}
};

/// Turns a callback into something to await. Copies share one outcome, and only the first outcome counts.
template <class T = void>
class Completion {
public:
    Async<T> Awaitable() const { return Async<T>(_state); }
    bool IsDone() const { return !_state->IsRunning(); }

    /// Resumes whoever waits, inside this call.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            _state->Value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (IsDone())
            return;
        _state->SetError(std::move(error));
        _state->Finish();
    }
    void Cancel() const { _state->Cancel(); }

private:
    std::shared_ptr<AsyncResult<T>> _state = AsyncMemory::MakeShared<AsyncResult<T>>();
};

/// Ends when all have ended, then throws the first failure among them.
Async<> WhenAll(std::vector<Async<>> all);

template <class... Ts>
Async<> WhenAll(Async<Ts>... all) {
    return WhenAll(std::vector<Async<>>{std::move(all)...});
}
