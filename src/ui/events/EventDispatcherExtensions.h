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

/// Finds an event's data of one type, or null.
using FindData = const void* (*)(const std::any& data);

template <class T>
const void* FindDataOf(const std::any& data) {
    return std::any_cast<T>(&data);
}

/// Calls `callee` for the events that the filter matches. With `findData`, only for those whose data it finds, which
/// it hands to the callee as its argument.
void Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter, FindData findData,
               OwnedCallee callee);

/// Only for events whose data is a `T`. `action` is a lambda that takes it.
template <class T, class Action>
void Subscribe(IEventDispatcher& dispatcher, const Owner* owner, UIEventFilter filter, Action action) {
    static_assert(!std::is_member_function_pointer_v<Action>);
    Subscribe(dispatcher, owner, std::move(filter), &FindDataOf<T>,
              OwnedCallee(ListenerList::MakeCallee<const T&>(static_cast<const void*>(nullptr), std::move(action))));
}

/// For the animator subscription of that logical name.
void SubscribeAnimator(IEventDispatcher& dispatcher, const Owner* owner, std::string logicalName,
                       std::function<void()> action);

} // namespace EventDispatcherExtensions
