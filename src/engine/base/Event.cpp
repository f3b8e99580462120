#include "engine/base/Event.h"

#include "engine/base/Format.h"

#include <algorithm>

OwnedCallee::OwnedCallee(const OwnedCallee& other) : _callee(other._callee) {
    if (!_callee.Free)
        return;
    if (!_callee.Copy)
        Fail("This handler cannot be copied");
    void* const copy = _callee.Copy(OnHeap(_callee));
    std::memcpy(_callee.Room, &copy, sizeof copy);
}

struct ListenerList::Listeners {
    struct Entry {
        ListenerId Id;
        /// Emptied to remove the entry; it is erased once no delivery is walking the list.
        Lifetime Owner;
        OwnedCallee Handler;
    };

    void Sweep() {
        if (Deliveries == 0)
            std::erase_if(Entries, [](const Entry& entry) { return !entry.Owner.IsAlive(); });
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Entry& entry : Entries)
            if (matches(entry))
                entry.Owner = {};
        Sweep();
    }

    std::vector<Entry> Entries;
    uint32_t LastId = 0;
    int Deliveries = 0;
};

void ListenerList::Call(const Callee& callee, void* const* arguments) {
    Callee copy = callee;
    copy.Call(copy.Free ? OwnedCallee::OnHeap(copy) : copy.Room, arguments);
}

ListenerId ListenerList::Append(const Owner* owner, const Callee& callee) {
    OwnedCallee handler(callee);
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    if (_listeners->Entries.size() == _listeners->Entries.capacity())
        _listeners->Sweep();
    const ListenerId id{++_listeners->LastId};
    _listeners->Entries.push_back({id, Lifetime(owner), std::move(handler)});
    return id;
}

void ListenerList::Remove(ListenerId id) {
    if (_listeners)
        _listeners->RemoveIf([id](const auto& entry) { return entry.Id == id; });
}

void ListenerList::Remove(const Owner* owner) {
    if (_listeners)
        _listeners->RemoveIf([lifetime = Lifetime(owner)](const auto& entry) { return entry.Owner == lifetime; });
}

void ListenerList::Clear() {
    if (_listeners)
        _listeners->RemoveIf([](const auto&) { return true; });
}

bool ListenerList::IsEmpty() const {
    return !_listeners || std::ranges::none_of(_listeners->Entries, &Lifetime::IsAlive, &Listeners::Entry::Owner);
}

void ListenerList::Deliver(void* const* arguments) const {
    const auto listeners = _listeners;
    if (!listeners)
        return;
    ++listeners->Deliveries;
    for (size_t i = 0, count = listeners->Entries.size(); i < count; ++i)
        if (listeners->Entries[i].Owner.IsAlive())
            Faults::Guard([&] { listeners->Entries[i].Handler(arguments); });
    --listeners->Deliveries;
    listeners->Sweep();
}
