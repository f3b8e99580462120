#pragma once

#include "engine/base/Owner.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

/// Thrown by a `co_await` whose work was cancelled. It ends the waiting coroutine too, and is never reported.
struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "operation canceled"; }
};

/// What the handles of one `Async` share. Only the async machinery uses it.
class AsyncState : public Owner::Dependent, public std::enable_shared_from_this<AsyncState> {
public:
    enum class Status { Running, Succeeded, Failed, Canceled };

    virtual ~AsyncState();

    Status Current() const { return _status; }
    bool IsRunning() const { return _status == Status::Running; }
    /// A coroutine's, which has not yet ended; not a `Completion`'s.
    bool IsCoroutine() const { return static_cast<bool>(_frame); }

    /// Runs a new coroutine up to its first wait. Without an owner it ends with the scheduler.
    void Start(std::coroutine_handle<> frame, const Owner* owner);
    void Resume();
    void Cancel();
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Ends as succeeded, or as its error says, and resumes whoever waits.
    void Finish();

    /// With `exclusive`, nobody else holds this work, so cancelling the waiter cancels it too, unless it has
    /// another owner.
    void AddWaiter(AsyncState& waiter, bool exclusive);
    void ThrowIfUnsuccessful();

private:
    void OnOwnerEnded() override { Cancel(); }
    void DestroyFrame();
    /// Mostly there is one, which is kept out of the heap.
    struct Waiters {
        std::shared_ptr<AsyncState> First;
        std::vector<std::shared_ptr<AsyncState>> More;
    };
    /// Empties the list, so that those resumed may wait anew.
    Waiters TakeWaiters();

    Status _status = Status::Running;
    std::coroutine_handle<> _frame;
    std::exception_ptr _error;
    Waiters _waiters;
    std::weak_ptr<AsyncState> _subtask;
    bool _executing = false;
    bool _errorSeen = false;
};

template <class T>
struct AsyncResult : AsyncState {
    std::optional<T> Value;
};

template <>
struct AsyncResult<void> : AsyncState {};
