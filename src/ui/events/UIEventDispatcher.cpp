/*
 * Keeps each listener with its owner's lifetime and calls the living ones in turn. Removal only
 * empties the owner, which makes `Dispatch` pass the entry over; a later `AddListener` erases it.
 * The proxy repeats each call on all its dispatchers.
 */
#include "ui/events/UIEventDispatcher.h"

void UIEventDispatcher::AddListener(const Owner* owner, Listener listener) {
    // Erasing shifts the entries and could destroy the handler that is running, so it waits until
    // no dispatch is under way. `_dispatching` is a count because a listener may dispatch again:
    // when the inner call ends, 2 falls to 1 and still forbids erasing.
    if (_dispatching == 0)
        std::erase_if(_subscriptions, [](const Subscription& earlier) { return !earlier.Owner.IsAlive(); });
    _subscriptions.push_back({Lifetime(owner), std::move(listener)});
}

void UIEventDispatcher::RemoveListener(const Owner* owner) {
    // Emptied in place, so that a dispatch under way skips nobody.
    for (Subscription& subscription : _subscriptions)
        if (subscription.Owner == Lifetime(owner))
            subscription.Owner = {};
}

void UIEventDispatcher::ClearListeners() {
    for (Subscription& subscription : _subscriptions)
        subscription.Owner = {};
}

void UIEventDispatcher::Dispatch(const UIEventArgs& event) {
    ++_dispatching;
    // Goes by index and reads the size anew each turn, since a listener may add others, which
    // would invalidate iterators of the deque.
    for (size_t i = 0; i < _subscriptions.size(); ++i)
        if (_subscriptions[i].Owner.IsAlive())
            Faults::Guard([&] { _subscriptions[i].Handler(event); });
    --_dispatching;
}

void UIEventDispatcherProxy::AddListener(const Owner* owner, Listener listener) {
    for (IEventDispatcher* dispatcher : Dispatchers)
        dispatcher->AddListener(owner, listener);
}

void UIEventDispatcherProxy::RemoveListener(const Owner* owner) {
    for (IEventDispatcher* dispatcher : Dispatchers)
        dispatcher->RemoveListener(owner);
}

void UIEventDispatcherProxy::ClearListeners() {
    for (IEventDispatcher* dispatcher : Dispatchers)
        dispatcher->ClearListeners();
}
