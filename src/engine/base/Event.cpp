#include "engine/base/Event.h"

#include "engine/base/Format.h"

OwnedCallee::OwnedCallee(const OwnedCallee& other) : _callee(other._callee) {
    if (!_callee.Free)
        return;
    if (!_callee.Copy)
        Fail("This handler cannot be copied");
    void* const copy = _callee.Copy(OnHeap(_callee));
    std::memcpy(_callee.Room, &copy, sizeof copy);
}

void ListenerList::Call(const Callee& callee, void* const* arguments) {
    Callee copy = callee;
    copy.Call(copy.Free ? OwnedCallee::OnHeap(copy) : copy.Room, arguments);
}

namespace {

/// A listener. Its handler is never copied, so it keeps no way to copy it.
class Entry {
public:
    /// Takes over the callee's handler.
    explicit Entry(const ListenerList::Callee& callee) noexcept : _call(callee.Call), _free(callee.Free) {
        std::memcpy(_room, callee.Room, sizeof _room);
    }
    Entry(Entry&& other) noexcept
        : Owner(std::move(other.Owner)), Id(other.Id), _call(other._call), _free(std::exchange(other._free, nullptr)) {
        std::memcpy(_room, other._room, sizeof _room);
    }
    /// Swaps, so that whatever this held is freed with the other.
    Entry& operator=(Entry&& other) noexcept {
        std::swap(Owner, other.Owner);
        std::swap(Id, other.Id);
        std::swap(_call, other._call);
        std::swap(_free, other._free);
        std::swap(_room, other._room);
        return *this;
    }
    ~Entry() {
        if (_free)
            _free(OnHeap());
    }

    /// A listener added meanwhile may move the entries, and this with them, so a handler kept in place is called on
    /// a copy.
    void Call(void* const* arguments) const {
        ListenerList::Callee callee{_call, _free, nullptr, {}};
        std::memcpy(callee.Room, _room, sizeof _room);
        ListenerList::Call(callee, arguments);
    }

    /// Emptied to remove the entry; it is erased once no delivery is walking the list.
    Lifetime Owner;
    ListenerId Id{};

private:
    void* OnHeap() const {
        void* handler;
        std::memcpy(&handler, _room, sizeof handler);
        return handler;
    }

    void (*_call)(void*, void* const*);
    void (*_free)(void*);
    alignas(void*) std::byte _room[sizeof(ListenerList::Callee::Room)];
};

} // namespace

/// Most events have one listener, which is kept in the list's own block; the others go in a vector.
struct ListenerList::Listeners {
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    ~Listeners() {
        if (_hasFirst)
            First().~Entry();
    }

    size_t Size() const { return _hasFirst + _more.size(); }
    Entry& operator[](size_t index) { return index == 0 ? First() : _more[index - 1]; }

    void Add(Entry&& entry) {
        if (!_hasFirst) {
            new (_first) Entry(std::move(entry));
            _hasFirst = true;
            return;
        }
        // Rather than grow, makes room of the ended ones.
        if (_more.size() == _more.capacity())
            Sweep();
        if (_hasFirst)
            _more.push_back(std::move(entry));
        else
            Add(std::move(entry));
    }

    void Sweep() {
        if (Deliveries != 0)
            return;
        // Moves the living forward in their order, then drops what is left behind them.
        size_t kept = 0;
        for (size_t i = 0, count = Size(); i < count; ++i)
            if ((*this)[i].Owner.IsAlive()) {
                if (kept != i)
                    (*this)[kept] = std::move((*this)[i]);
                ++kept;
            }
        while (Size() > kept)
            if (!_more.empty()) {
                _more.pop_back();
            } else {
                First().~Entry();
                _hasFirst = false;
            }
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (size_t i = 0, count = Size(); i < count; ++i)
            if (matches((*this)[i]))
                (*this)[i].Owner = {};
        Sweep();
    }

    bool IsEmpty() {
        for (size_t i = 0, count = Size(); i < count; ++i)
            if ((*this)[i].Owner.IsAlive())
                return false;
        return true;
    }

    uint32_t LastId = 0;
    uint16_t Deliveries = 0;
    /// Its event is gone while a delivery walks it.
    bool Orphaned = false;

private:
    Entry& First() { return *std::launder(reinterpret_cast<Entry*>(_first)); }

    bool _hasFirst = false;
    std::vector<Entry> _more;
    alignas(Entry) std::byte _first[sizeof(Entry)];
};

ListenerId ListenerList::Append(const Owner* owner, const Callee& callee) {
    Entry entry(callee);
    entry.Owner = Lifetime(owner);
    if (!_listeners)
        _listeners = new Listeners();
    entry.Id = ListenerId{++_listeners->LastId};
    const ListenerId id = entry.Id;
    _listeners->Add(std::move(entry));
    return id;
}

void ListenerList::Remove(ListenerId id) {
    if (_listeners)
        _listeners->RemoveIf([id](const Entry& entry) { return entry.Id == id; });
}

void ListenerList::Remove(const Owner* owner) {
    if (_listeners)
        _listeners->RemoveIf([lifetime = Lifetime(owner)](const Entry& entry) { return entry.Owner == lifetime; });
}

void ListenerList::Clear() {
    if (_listeners)
        _listeners->RemoveIf([](const Entry&) { return true; });
}

bool ListenerList::IsEmpty() const {
    return !_listeners || _listeners->IsEmpty();
}

ListenerList::~ListenerList() {
    if (!_listeners)
        return;
    Clear();
    if (_listeners->Deliveries == 0)
        delete _listeners;
    else
        _listeners->Orphaned = true;
}

void ListenerList::Deliver(void* const* arguments) const {
    Listeners* const listeners = _listeners;
    if (!listeners)
        return;
    ++listeners->Deliveries;
    for (size_t i = 0, count = listeners->Size(); i < count; ++i)
        if ((*listeners)[i].Owner.IsAlive())
            Faults::Guard([&] { (*listeners)[i].Call(arguments); });
    if (--listeners->Deliveries == 0 && listeners->Orphaned)
        delete listeners;
    else
        listeners->Sweep();
}
