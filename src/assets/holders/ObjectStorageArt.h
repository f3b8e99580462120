#pragma once

#include "assets/game/HashedAssetKey.h"
#include "engine/base/TypeId.h"

#include <functional>
#include <unordered_set>
#include <vector>

class Container;

/// The keyed pictures that a whole feature needs, listed from its tables. Each feature registers its lists from its
/// own folder, and `KilnObjectStorageReferenceHolder` gathers them:
///
///     REGISTER_OBJECT_STORAGE_ART(ObjectStorageArt::Set::Uos, 10, &ListTournamentArt);   // in the feature's .cpp
namespace ObjectStorageArt {

enum class Set { Uos, SpecialOffers, SpecialOffersShop };

using Keys = std::unordered_set<HashedAssetKey>;
/// Shows an address to its cache, and gives its key.
using KeyOf = std::function<HashedAssetKey(const ObjectStorageAddress&)>;
using Lister = void (*)(Container& container, const KeyOf& keyOf, Keys& keys);

struct Entry {
    Set Of = Set::Uos;
    /// Lowest first.
    int Place = 0;
    Lister List = nullptr;
};

void Register(Entry entry);
/// In the order of their places.
const std::vector<Entry>& All();

} // namespace ObjectStorageArt

#define REGISTER_OBJECT_STORAGE_ART(set, place, lister) RUN_AT_STARTUP(ObjectStorageArt::Register({set, place, lister}))
