/*
 * Tracks two groups of listeners for an entry: those who wait to hear and those who hold
 * references. A successful load lends a reference to each waiting listener just before telling it,
 * which puts it among the holders as well. `Counter` has the total, including references lent to
 * nobody in particular, and the holder list decides what `Release` must give back.
 */
#include "assets/core/ListenerEntryGroup.h"

#include "engine/base/Faults.h"

#include <algorithm>

namespace {

void AppendLiving(std::vector<ListenerEntry>& list, const ListenerEntry& listener) {
    // Ended listeners are swept out here, so the list does not grow with them. A newcomer that is
    // nobody is dropped.
    std::erase_if(list, [](const ListenerEntry& other) { return !other.IsAlive(); });
    if (listener.IsAlive())
        list.push_back(listener);
}

} // namespace

void ListenerEntry::Tell(const std::any& value, const AssetKey& key, CacheResult result) const {
    if (_call && IsAlive())
        Faults::Guard([&] { _call(_listener, value, key, result); });
}

bool ListenerEntryGroup::MayRetry() const {
    return Response.Error == LoadingError::HttpError || Response.Error == LoadingError::ConnectionError;
}

void ListenerEntryGroup::Finish(std::any value, LoadingError error) {
    // `Success` is set before `Value` because the fields are filled in order and the move empties
    // the source. An empty value without an error gives a failure that `MayRetry` refuses.
    Response = {.Done = true, .Success = value.has_value(), .Error = error, .Value = std::move(value)};
}

std::any ListenerEntryGroup::GetValue(const ListenerEntry& holder) {
    if (!IsLoadedAndSuccess())
        return {};
    Lend(holder);
    return Response.Value;
}

void ListenerEntryGroup::Add(const ListenerEntry& listener) {
    AppendLiving(_listeners, listener);
}

void ListenerEntryGroup::TryAdd(const ListenerEntry& listener) {
    if (!Exists(listener))
        Add(listener);
}

bool ListenerEntryGroup::Exists(const ListenerEntry& listener) const {
    return listener.IsAlive() && std::ranges::find(_listeners, listener) != _listeners.end();
}

bool ListenerEntryGroup::HasListeners() const {
    return std::ranges::any_of(_listeners, &ListenerEntry::IsAlive);
}

void ListenerEntryGroup::Lend(const ListenerEntry& holder) {
    Counter.BorrowReference();
    // Forgetting an ended holder does not lower `Counter`.
    std::erase_if(_holders, [](const Holder& other) { return !other.Entry.IsAlive(); });
    if (!holder.IsAlive())
        return;
    if (const auto held = std::ranges::find(_holders, holder, &Holder::Entry); held != _holders.end())
        ++held->Lent;
    else
        _holders.push_back({holder, 1});
}

void ListenerEntryGroup::ReturnValue(const ListenerEntry& listener, DateTime whenReadyToUnload) {
    std::erase(_listeners, listener);
    if (const auto held = std::ranges::find(_holders, listener, &Holder::Entry);
        held != _holders.end() && --held->Lent == 0)
        _holders.erase(held);
    Counter.ReturnReference(whenReadyToUnload);
}

void ListenerEntryGroup::Release(const ListenerEntry& listener, DateTime whenReadyToUnload) {
    // A holder has had its value and owes a reference. Anybody else is at most waiting, and the
    // count must stay as it is.
    if (std::ranges::find(_holders, listener, &Holder::Entry) != _holders.end())
        ReturnValue(listener, whenReadyToUnload);
    else
        std::erase(_listeners, listener);
}

void ListenerEntryGroup::ProcessSuccess() {
    // Walks a copy, because a listener may add or remove others while it is called. `Exists` then
    // asks the real list, so one that has left is neither called nor lent a reference.
    for (const ListenerEntry& listener : std::vector(_listeners))
        if (Exists(listener))
            listener.Tell(GetValue(listener), Key, CacheResult::GetSuccess());
}

void ListenerEntryGroup::ProcessFailure() {
    for (const ListenerEntry& listener : std::vector(_listeners))
        if (Exists(listener))
            listener.Tell({}, Key, CacheResult::GetFailure());
}

void ListenerEntryGroup::Announce(std::any value) {
    for (const ListenerEntry& listener : std::vector(_listeners))
        if (Exists(listener))
            listener.Tell(value, Key, CacheResult::GetSuccess());
}
