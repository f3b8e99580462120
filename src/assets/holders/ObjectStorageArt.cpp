/*
 * Holds the feature listers, sorted by place as they register.
 */
#include "assets/holders/ObjectStorageArt.h"

#include <algorithm>

namespace ObjectStorageArt {
namespace {

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void Register(Entry entry) {
    auto& entries = Entries();
    // `upper_bound` puts a newcomer after entries of equal place, so ties keep their order of
    // registration.
    const auto after = std::ranges::upper_bound(entries, entry.Place, {}, &Entry::Place);
    entries.insert(after, entry);
}

const std::vector<Entry>& All() {
    return Entries();
}

} // namespace ObjectStorageArt
