/*
 * Serves pairs of addresses through one `KilnObjectLoader`, to which it listens. `Load` chooses
 * which address to fetch first and notes the choice in `_loadingTypes`. Arrivals come back through
 * `OnRetrieved`, which finds the groups concerned, and `OnPrimary` or `OnSecondary` then announces
 * the objects and may request the other address.
 */
#include "assets/game/KilnObjectLoaderBackup.h"

REGISTER_SERVICE(KilnObjectLoaderBackup);

void KilnObjectLoaderBackup::Load(const ObjectStorageAddressBackup& id, Listener* listener) {
    const Group group = GetOrCreate(AssetKey::Of(id));
    group->Lend(listener);
    group->TryAdd(listener);

    if (_loader->IsLoadedAndSuccess(id.Primary)) {
        // Only the new listener is told, not the whole group.
        ListenerEntry(listener).Tell(*_loader->GetOrRequestAsync(id.Primary, this), group->Key,
                                     CacheResult::GetSuccess());
        return;
    }
    // The fallback goes first if it is loaded already, or if it is at hand and the primary is not.
    // With both at hand but neither loaded, or with neither at hand, the primary goes first.
    const bool secondaryFirst = _loader->IsLoadedAndSuccess(id.Secondary) ||
                                (!_loader->IsLocalOrFetched(id.Primary) && _loader->IsLocalOrFetched(id.Secondary));
    // Must be noted before the request, because the handlers read it to decide what follows.
    _loadingTypes[id] = secondaryFirst ? LoadingType::SecondaryPrimary : LoadingType::Primary;
    _loader->RequestAsync(secondaryFirst ? id.Secondary : id.Primary, QueuePriority::Medium, this);
}

// The caller's priority is not used, and the result is true even when neither address can be
// loaded.
bool KilnObjectLoaderBackup::RequestAsync(const ObjectStorageAddressBackup& id, QueuePriority, Listener* listener) {
    Load(id, listener);
    return true;
}

bool KilnObjectLoaderBackup::IsLocalOrFetched(const ObjectStorageAddressBackup& id) {
    return _loader->IsLocalOrFetched(id.Primary) || _loader->IsLocalOrFetched(id.Secondary);
}

bool KilnObjectLoaderBackup::CanBeLoaded(const ObjectStorageAddressBackup& id) {
    return _loader->CanBeLoaded(id.Primary) || _loader->CanBeLoaded(id.Secondary);
}

void KilnObjectLoaderBackup::OnRetrieved(const KilnObjects& objects, const ObjectStorageAddress& key,
                                         CacheResult result) {
    // The loader reports a single address, which may belong to several groups, so all are checked.
    for (const Group& group : Groups()) {
        const ObjectStorageAddressBackup& id = KeyOf(group->Key);
        if (key == id.Primary)
            OnPrimary(*group, objects, result);
        // Many addresses share one fallback, so it may arrive for one whose primary is shown already.
        else if (key == id.Secondary && !_loader->IsLoadedAndSuccess(id.Primary))
            OnSecondary(*group, objects, result);
    }
}

void KilnObjectLoaderBackup::OnPrimary(ListenerEntryGroup& group, const KilnObjects& objects, CacheResult result) {
    const ObjectStorageAddressBackup& id = KeyOf(group.Key);
    if (result.Success) {
        // Announced before the fallback is released, so the listeners are given the primary first.
        group.Announce(objects);
        if (_loadingTypes[id] == LoadingType::SecondaryPrimary && _loader->IsLoaded(id.Secondary))
            _loader->Release(id.Secondary, this);
    } else if (_loadingTypes[id] == LoadingType::Primary) {
        // Under `SecondaryPrimary` a failed primary needs no request, as the fallback was fetched
        // before it.
        _loader->RequestAsync(id.Secondary, QueuePriority::High, this);
    }
}

void KilnObjectLoaderBackup::OnSecondary(ListenerEntryGroup& group, const KilnObjects& objects, CacheResult result) {
    const ObjectStorageAddressBackup& id = KeyOf(group.Key);
    if (result.Success)
        group.Announce(objects);
    // The primary follows whether or not the fallback succeeded. Under `Primary` it has failed
    // already, and asking again could send the two handlers round in a loop.
    if (_loadingTypes[id] == LoadingType::SecondaryPrimary)
        _loader->RequestAsync(id.Primary, QueuePriority::High, this);
}
