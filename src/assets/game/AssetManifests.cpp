/*
 * Maps manifest rows to and from JSON. Each row maps its own columns and hands the same mapper to
 * `ManifestAddress`, so the address columns lie beside the others and not in a nested object.
 */
#include "assets/game/AssetManifests.h"

#include "engine/json/JsonMapper.h"

namespace {

/// For a field that is read through another type.
template <class Column, class Field>
void MapColumnAs(JsonMapper& m, std::string_view key, Field& field) {
    // The mapper works on a copy, which is cast back only on reading. `CRC` passes through
    // `int64_t`, so 4294967295 fits without turning negative.
    auto value = static_cast<Column>(field);
    m(key, value);
    if (m.IsReading())
        field = static_cast<Field>(value);
}

} // namespace

void ManifestAddress::Map(JsonMapper& m) {
    // `Uri` is mapped as plain text and assigned from it only when reading.
    std::string name = Uri.Value();
    m("ASSET_NAME", name);
    if (m.IsReading())
        Uri = name;
    m("IS_LOCAL", IsLocal);
    m("HASH", Hash);
    MapColumnAs<int64_t>(m, "CRC", Crc);
}

void ObjectStorageManifest::Map(JsonMapper& m) {
    m("TYPE", Storage.Type);
    m("TARGET", Storage.Target);
    m("SUBTARGET", Storage.Subtarget);
    m("GOAL", Storage.Goal);
    m("SUBGOAL", Storage.Subgoal);
    m("TIER", Storage.Tier);
    Address.Map(m);
}

void IconAssetManifest::Map(JsonMapper& m) {
    Address.Map(m);
    m("TYPE", Asset.Type);
    m("SUBTYPE", Asset.SubType);
    m("TARGET", Asset.Target);
    m("SUBTARGET", Asset.SubTarget);
}

void BackgroundManifest::Map(JsonMapper& m) {
    m("LEVEL", Asset.ID.Level);
    m("POSITION", Asset.ID.Position);
    MapColumnAs<int>(m, "QUALITY", Asset.Quality);
    Address.Map(m);
}

void ResourceBundleAddressUrl::Map(JsonMapper& m) {
    Address.Map(m);
    m("URL", Url);
}
