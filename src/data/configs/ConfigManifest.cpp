/*
 * Maps the manifest to JSON and looks up groups by exact name.
 */
#include "data/configs/ConfigManifest.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(ConfigSetting, Type, Path)
JSON_FIELDS(ConfigCollection, Name, Settings)
JSON_FIELDS(ConfigManifest, Manifests)

const ConfigCollection* ConfigManifest::GetByName(std::string_view name) const {
    const auto found = std::ranges::find(Manifests, name, &ConfigCollection::Name);
    // Points into `Manifests`, so changing that list can invalidate it.
    return found == Manifests.end() ? nullptr : &*found;
}
