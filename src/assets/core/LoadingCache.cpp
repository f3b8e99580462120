/*
 * Turns a loader's answer into the state of an entry and passes it on. The entry is finished
 * first, then the waiting listeners are told, and `OnLoaded` comes last and only after a success.
 * Those who come later are served from the entry.
 */
#include "assets/core/LoadingCache.h"

#include "engine/base/Faults.h"

void LoadingCache::OnProcessed(const IAsyncResourceResponse& response, const AssetKey& key) {
    if (!IsOwnKey(key))
        return;
    const Group entry = GetOrCreate(key);
    // Counted before the early return, because a repeated answer must be paid back on unloading
    // too.
    ++entry->Answers;
    // A background download may answer for what is loaded already; its listeners have their references.
    if (entry->IsLoadedAndSuccess())
        return;

    if (response.Success) {
        std::any value;
        // An exception leaves the value empty, which fails the entry without a retry.
        Faults::Guard([&] { value = MakeValue(response, key); });
        entry->Finish(std::move(value));
    } else {
        FillErrorResponse(response, *entry);
    }

    if (entry->IsLoadedAndSuccess()) {
        entry->ProcessSuccess();
        OnLoaded(key);
    } else {
        entry->ProcessFailure();
    }
}

void LoadingCache::FillErrorResponse(const IAsyncResourceResponse& response, ListenerEntryGroup& entry) {
    entry.Finish({}, response.Error.Type);
}

bool LoadingCache::Deliver(ListenerEntryGroup& entry, const ListenerEntry& listener) {
    if (entry.IsLoading()) {
        entry.TryAdd(listener);
        return true;
    }
    const CacheResult result{entry.IsLoadedAndSuccess()};
    listener.Tell(entry.GetValue(listener), entry.Key, result);
    return result.Success;
}

std::any LoadingCache::GetOrJoin(ListenerEntryGroup& entry, const ListenerEntry& listener) {
    if (entry.IsLoading())
        entry.TryAdd(listener);
    // Empty after a failure too, and then the listener is not told.
    return entry.GetValue(listener);
}

bool LoadingCache::CanRequest(const AssetKey& key) {
    const Group entry = GetListener(key);
    return !entry || entry->MayRetry();
}
