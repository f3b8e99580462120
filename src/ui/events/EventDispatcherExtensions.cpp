#include "ui/events/EventDispatcherExtensions.h"

#include "engine/base/Format.h"
#include "ui/events/AnimatorSubscription.h"

void EventDispatcherExtensions::Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter,
                                          std::function<void()> action) {
    dispatcher.AddListener(owner, [filter = std::move(filter), action = std::move(action)](const UIEventArgs& event) {
        if (filter.Matches(event))
            action();
    });
}

void EventDispatcherExtensions::Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter,
                                          FindData findData, const ListenerList::Callee& callee) {
    // The listener is copied as a whole, so it cannot own a handler on the heap.
    if (callee.Free)
        Fail("A window's listener must keep its handler in place");
    dispatcher.AddListener(owner, [filter = std::move(filter), findData, callee](const UIEventArgs& event) {
        if (!filter.Matches(event))
            return;
        if (!findData)
            ListenerList::Call(callee, nullptr);
        else if (const void* data = findData(event.Data)) {
            void* const argument = const_cast<void*>(data);
            ListenerList::Call(callee, &argument);
        }
    });
}

void EventDispatcherExtensions::SubscribeAnimator(IEventDispatcher& dispatcher, const Owner* owner,
                                                  std::string logicalName, std::function<void()> action) {
    Subscribe<AnimatorSubscription>(
        dispatcher, owner, {},
        [logicalName = std::move(logicalName), action = std::move(action)](const AnimatorSubscription& reached) {
            if (reached.LogicalName == logicalName)
                action();
        });
}
