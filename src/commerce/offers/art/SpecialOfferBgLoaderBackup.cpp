/*
 * Puts a pair of backgrounds, primary and secondary, behind one request. `Load` adds the listener
 * to the pair's group and asks the plain loader for one of the two; `OnRetrieved` passes the
 * answer on to the groups and may then ask for the other, as the pair's loading type says.
 */
#include "commerce/offers/art/SpecialOfferBgLoaderBackup.h"

REGISTER_SERVICE(SpecialOfferBgLoaderBackup);

std::optional<SpecialOfferBgAddress> SpecialOfferBgLoaderBackup::GetBackup(const Address& requested) {
    return requested.Secondary.Theme.NoValue() ? std::nullopt : std::optional(requested.Secondary);
}

void SpecialOfferBgLoaderBackup::Load(const Address& id, QueuePriority priority, Listener* listener) {
    const Group group = GetOrCreate(AssetKey::Of(id));
    // The listener joins the group before the request goes out, so that it is already there when
    // an answer comes.
    group->Lend(listener);
    group->TryAdd(listener);
    _loader->RequestAsync(FirstToFetch(id), priority, this);
}

SpecialOfferBgAddress SpecialOfferBgLoaderBackup::FirstToFetch(const Address& id) {
    const auto backup = GetBackup(id);
    if (!backup || _loader->IsLoadedAndSuccess(id.Primary))
        return id.Primary;
    // The backup goes first if it is loaded, or if it is at hand and the primary is not. If both
    // are at hand but neither is loaded, the primary goes first.
    const bool isNearer = _loader->IsLoadedAndSuccess(*backup) ||
                          (_loader->IsLocalOrFetched(*backup) && !_loader->IsLocalOrFetched(id.Primary));
    return isNearer ? *backup : id.Primary;
}

bool SpecialOfferBgLoaderBackup::RequestAsync(const Address& id, QueuePriority priority, Listener* listener) {
    Load(id, priority, listener);
    return true;
}

void SpecialOfferBgLoaderBackup::OnRetrieved(const SpecialOfferBgAsset& value, const SpecialOfferBgAddress& key,
                                             CacheResult result) {
    // One background can be the primary of one group and the secondary of another, so every group
    // is checked.
    for (const Group& group : Groups()) {
        const Address id = KeyOf(group->Key);
        if (key != id.Primary && key != id.Secondary)
            continue;
        if (result.Success)
            group->Announce(value);
        // With two equal addresses there is no other background to ask for, and the code below
        // would request the same one again.
        if (id.Primary == id.Secondary)
            continue;
        if (id.Type == Address::LoadingType::SecondaryPrimary && key == id.Secondary)
            _loader->RequestAsync(id.Primary, QueuePriority::High, this);
        else if (id.Type == Address::LoadingType::Primary && key == id.Primary && !result.Success)
            _loader->RequestAsync(id.Secondary, QueuePriority::High, this);
    }
}
