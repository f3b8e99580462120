/*
 * Wraps a callback in a test and adds it to a dispatcher as an ordinary listener. One overload
 * tests the filter alone, the other also looks for data of a wanted type and passes it on.
 * `SubscribeAnimator` reaches the second through the header's template.
 */
#include "ui/events/EventDispatcherExtensions.h"

#include "ui/events/AnimatorSubscription.h"

void EventDispatcherExtensions::Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter,
                                          std::function<void()> action) {
    dispatcher.AddListener(owner, [filter = std::move(filter), action = std::move(action)](const UIEventArgs& event) {
        if (filter.Matches(event))
            action();
    });
}

void EventDispatcherExtensions::Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter,
                                          FindData findData, OwnedCallee callee) {
    dispatcher.AddListener(
        owner, [filter = std::move(filter), findData, callee = std::move(callee)](const UIEventArgs& event) {
            if (!filter.Matches(event))
                return;
            // Without a finder the callee gets no argument list, so it must be one that takes no
            // arguments.
            if (!findData)
                callee(nullptr);
            else if (const void* data = findData(event.Data)) {
                // The callee expects an array of pointers to its arguments; this is an array of
                // one. The cast only fits the array's element type, as the template's callee takes
                // a `const T&`.
                void* const argument = const_cast<void*>(data);
                callee(&argument);
            }
        });
}

void EventDispatcherExtensions::SubscribeAnimator(IEventDispatcher& dispatcher, const Owner* owner,
                                                  std::string logicalName, std::function<void()> action) {
    // The empty filter lets every event through, so the data's type makes the choice: an event
    // carrying a string is dropped before any name is compared.
    Subscribe<AnimatorSubscription>(
        dispatcher, owner, {},
        [logicalName = std::move(logicalName), action = std::move(action)](const AnimatorSubscription& reached) {
            if (reached.LogicalName == logicalName)
                action();
        });
}
