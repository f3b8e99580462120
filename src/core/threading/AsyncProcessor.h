#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Roles.h"
#include "engine/system/TimeSpan.h"

#include <deque>
#include <mutex>
#include <string>

/// Hands work to the main thread, and puts work off. Requests take effect in their order at the next tick.
///
///     _async->Delay(TimeSpan::FromSeconds(2), this, &Toast::Hide);
///     _async->CancelCallback(this, &Toast::Hide);
class AsyncProcessor : public Owner, public ITickable {
public:
    /// A callback that can be named again to cancel it. The same method of the same object is one action; a lambda
    /// equals only its own copies. One with an owner is made on the main thread, and does nothing after that owner.
    class Action {
    public:
        template <std::invocable Callback>
        Action(Callback callback) : _run(std::make_shared<std::function<void()>>(std::move(callback))) {}

        template <class T, class Handler>
        Action(T* owner, Handler handler) : Action(WeakCallback(owner, handler)) {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                _owner = owner;
                _method.assign(reinterpret_cast<const char*>(&handler), sizeof handler);
            }
        }

        bool operator==(const Action& other) const {
            return _owner ? _owner == other._owner && _method == other._method : _run == other._run;
        }

    private:
        friend AsyncProcessor;

        std::shared_ptr<const std::function<void()>> _run;
        const Owner* _owner = nullptr;
        std::string _method;
    };

    // These four may be called from any thread.
    void MoveToMainThread(std::function<void()> action);
    /// Game time, and never less than a frame. Delaying an action twice runs it twice.
    void Delay(TimeSpan delay, Action action);
    void DelayToNextFrame(Action action) { Delay({}, std::move(action)); }
    /// Stops the action's latest delay, if it has one.
    void CancelCallback(Action action);

    template <class T, class Handler>
    void Delay(TimeSpan delay, T* owner, Handler handler) {
        Delay(delay, Action(owner, std::move(handler)));
    }
    template <class T, class Handler>
    void DelayToNextFrame(T* owner, Handler handler) {
        DelayToNextFrame(Action(owner, std::move(handler)));
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void CancelCallback(T* owner, Method method) {
        CancelCallback(Action(owner, method));
    }

    /// Also runs what is handed over meanwhile. After an action that throws, the rest wait for the next tick.
    void Tick() override;

private:
    struct Routine {
        Action Key;
        Async<> Work;
    };

    std::function<void()> TakeNext();
    Async<> RunAfter(TimeSpan delay, Action action);
    /// Returns the routine that was stored for the action.
    Async<> Forget(const Action& action);

    std::vector<Routine> _routines;
    std::mutex _queueLock;
    std::deque<std::function<void()>> _mainThreadActions;
};
