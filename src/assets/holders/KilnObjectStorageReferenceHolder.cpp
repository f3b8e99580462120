#include "assets/holders/KilnObjectStorageReferenceHolder.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/AssetManifests.h"
#include "assets/game/IconLoader.h"
#include "assets/game/KilnObjectLoader.h"
#include "data/Library.h"

REGISTER_SERVICE(KilnObjectStorageReferenceHolder);

void KilnObjectStorageReferenceHolder::LoadAll() {
    for (const HashedAssetKey key : GetIcons())
        _anonLoader->Load(key);
}

std::vector<std::string> KilnObjectStorageReferenceHolder::GetNotLoaded() const {
    std::vector<std::string> notLoaded;
    for (const HashedAssetKey key : GetIcons())
        if (_anonLoader->CanBeLoaded(key) && !_anonLoader->LoadingDone(key))
            notLoaded.push_back(_anonLoader->GetToString(key).value());
    return notLoaded;
}

std::vector<HashedAssetKey> KilnObjectStorageReferenceHolder::GetIcons() const {
    std::vector<HashedAssetKey> keys;
    for (const auto& row : _library->GetAll<IconAssetManifest, IconAsset>()) {
        _iconLoader->CacheHash(row->Asset);
        keys.emplace_back(row->Asset);
    }
    return keys;
}

ObjectStorageArt::Keys KilnObjectStorageReferenceHolder::Gather(ObjectStorageArt::Set set) const {
    const ObjectStorageArt::KeyOf keyOf = [this](const ObjectStorageAddress& address) -> HashedAssetKey {
        _objectLoader->CacheHash(address);
        return address;
    };
    ObjectStorageArt::Keys keys;
    for (const ObjectStorageArt::Entry& entry : ObjectStorageArt::All())
        if (entry.Of == set)
            entry.List(*_container, keyOf, keys);
    return keys;
}
