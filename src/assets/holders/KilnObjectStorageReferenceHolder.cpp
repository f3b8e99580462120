/*
 * Turns table rows and the saved building event into picture keys, and follows the loading of the
 * icons. Each key is made in two steps, first caching the hash of its address and then converting
 * the address, because a key alone is only a hash. Feature art comes through `Gather`, which runs
 * the listers registered in `ObjectStorageArt`, while building-event art is read from
 * `BuildingEventCache` by the methods at the end.
 */
#include "assets/holders/KilnObjectStorageReferenceHolder.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/AssetManifests.h"
#include "assets/game/IconLoader.h"
#include "assets/game/KilnObjectLoader.h"
#include "assets/holders/IBuildingEventArt.h"
#include "data/Library.h"
#include "data/profile/BuildingEventCache.h"

REGISTER_SERVICE(KilnObjectStorageReferenceHolder);

void KilnObjectStorageReferenceHolder::LoadAll() {
    for (const HashedAssetKey key : GetIcons())
        _anonLoader->Load(key);
}

// The icon list is rebuilt from the table on each call, so `IsAllLoaded` costs a full pass. A key
// that cannot be loaded is left out, or it would keep the start waiting for good.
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

// The result is a set, so a picture listed by two features appears once, and the places of the
// entries order the calls but not the keys.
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

HashedAssetKey KilnObjectStorageReferenceHolder::Register(const ObjectStorageAddress& address) const {
    _objectLoader->CacheHash(address);
    return address;
}

int KilnObjectStorageReferenceHolder::GetCurrentLocation() const {
    if (const auto cache = _library->Get<BuildingEventCache>())
        for (const auto& location : cache->LocationDatas)
            if (!location.Completed(0))
                return location.LocationId;
    return 0;
}

bool KilnObjectStorageReferenceHolder::GetBuildingEventMapAssets(std::vector<HashedAssetKey>* buffer) const {
    const auto cache = _library->Get<BuildingEventCache>();
    if (!cache)
        return true;
    // A location still at level 0 is drawn at level 0, except location 1, which is drawn at level
    // 1. So at level 0 location 1 asks for 1 and location 3 for 0, while a location at level 2
    // asks for 2.
    for (const auto& location : cache->LocationDatas) {
        int level = location.GetLevel();
        if (level == 0)
            level = location.LocationId == 1 ? 1 : 0;
        const HashedAssetKey key =
            Register(ObjectStorageAddress::BuildingEventMapUnit(location.LocationId, level, true, cache->Theme));
        // Without a buffer the call still has an effect: the keys have been registered and can be
        // loaded later.
        if (buffer)
            buffer->push_back(key);
    }
    return true;
}

bool KilnObjectStorageReferenceHolder::GetBuildingEventAssets(int village, int theme,
                                                              std::vector<HashedAssetKey>* buffer) const {
    const auto cache = _library->Get<BuildingEventCache>();
    // Buildings and the event's art use the saved theme, and only the backdrop follows the `theme`
    // argument. With no saved event the theme is 0, and just the event's art and the backdrop are
    // added.
    const int savedTheme = cache ? cache->Theme : 0;
    auto add = [&](HashedAssetKey key) {
        if (buffer)
            buffer->push_back(key);
    };
    if (cache)
        for (const auto& location : cache->LocationDatas)
            if (location.LocationId == village)
                for (const auto& building : location.BuildingStatuses) {
                    const BuildingEventBuildingVisual visual{village, building.BuildingId, building.UpgradedLevel,
                                                             savedTheme};
                    _anonLoader->CacheHash(AssetType::BuildingEventBuilding, AssetKey::Of(visual));
                    add(visual);
                }
    // The event's art is filed under its type, 44.
    add(Register({.Type = ObjectStorageType::Event, .Target = 44, .Subtarget = savedTheme}));
    const BuildingEventBackground background{village, theme};
    _anonLoader->CacheHash(AssetType::BuildingEventBackground, AssetKey::Of(background));
    add(background);
    return true;
}

void KilnObjectStorageReferenceHolder::GetBuildingEventAssets(ObjectStorageArt::Keys& set) const {
    const auto cache = _library->Get<BuildingEventCache>();
    std::vector<HashedAssetKey> keys;
    GetBuildingEventMapAssets(&keys);
    // When no location is current the village is 0, and the event's art and a backdrop for village
    // 0 are added all the same.
    GetBuildingEventAssets(GetCurrentLocation(), cache ? cache->Theme : 0, &keys);
    set.insert(keys.begin(), keys.end());
}

bool KilnObjectStorageReferenceHolder::BuildEventActive() const {
    return _buildingEvent && _buildingEvent->HasSavedState();
}
