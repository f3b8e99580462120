#pragma once

#include "ui/events/UIEventDispatcher.h"

#include <optional>

/// Which events a listener wants. What is left out matches everything.
struct UIEventFilter {
    UIEventFilter() = default;
    UIEventFilter(const char* subtype) : Subtype(subtype) {}
    UIEventFilter(std::string_view subtype) : Subtype(subtype) {}
    UIEventFilter(std::string_view subtype, std::string_view type) : Subtype(subtype), Type(type) {}

    bool Matches(const UIEventArgs& event) const {
        return (!Subtype || *Subtype == event.EventSubtype) && (!Type || *Type == event.EventType);
    }

    std::optional<std::string> Subtype;
    std::optional<std::string> Type;
};

namespace EventDispatcherExtensions {

void Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter, std::function<void()> action);

/// Only for events whose data is a `T`.
template <class T>
void Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter,
               std::function<void(const T&)> action) {
    dispatcher.AddListener(owner, [filter = std::move(filter), action = std::move(action)](const UIEventArgs& event) {
        if (const T* data = std::any_cast<T>(&event.Data); data && filter.Matches(event))
            action(*data);
    });
}

/// Finds an event's data of one type, or null.
using FindData = const void* (*)(const std::any& data);

template <class T>
const void* FindDataOf(const std::any& data) {
    return std::any_cast<T>(&data);
}

/// Calls `callee`, which keeps its handler in place, for the events that the filter matches. With `findData`, only
/// for those whose data it finds, which it hands to the callee as its argument.
void Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter, FindData findData,
               const ListenerList::Callee& callee);

/// For the animator subscription of that logical name.
void SubscribeAnimator(IEventDispatcher& dispatcher, const Owner* owner, std::string logicalName,
                       std::function<void()> action);

} // namespace EventDispatcherExtensions
