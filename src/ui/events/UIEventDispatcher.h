#pragma once

#include "engine/base/Event.h"
#include "ui/events/UIEventArgs.h"

#include <deque>

/// Where listeners to a window's events are managed. A listener ends with its owner.
class IEventDispatcher {
public:
    using Listener = std::function<void(const UIEventArgs&)>;

    virtual ~IEventDispatcher() = default;
    virtual void AddListener(const Owner* owner, Listener listener) = 0;
    /// Removes the owner's listeners.
    virtual void RemoveListener(const Owner* owner) = 0;
    virtual void ClearListeners() = 0;
};

/// A window's event channel. Listeners run in the order they were added; one added meanwhile is still reached.
class UIEventDispatcher final : public IEventDispatcher {
public:
    void AddListener(const Owner* owner, Listener listener) override;
    void RemoveListener(const Owner* owner) override;
    void ClearListeners() override;
    void Dispatch(const UIEventArgs& event);

private:
    struct Subscription {
        Lifetime Owner;
        Listener Handler;
    };

    /// A deque, so that adding leaves the running listener where it is.
    std::deque<Subscription> _subscriptions;
    int _dispatching = 0;
};

/// Manages the listeners of several dispatchers at once.
class UIEventDispatcherProxy final : public IEventDispatcher {
public:
    std::vector<IEventDispatcher*> Dispatchers;

    void AddListener(const Owner* owner, Listener listener) override;
    void RemoveListener(const Owner* owner) override;
    void ClearListeners() override;
};
