/*
 * Builds paths inside the persistent folder from bare names, and gives a path its JSON form.
 */
#include "data/pipelines/KilnPath.h"

#include "engine/json/JsonMapper.h"
#include "engine/system/PersistentFolder.h"

KilnPath KilnPath::PersistantDataPath(const PersistentFolder& folder, std::string_view name) {
    return {ResourceType::PersistantDataPath, folder.PathOf(name)};
}

void KilnPath::Map(JsonMapper& m) {
    m("Type", Type);
    m("Path", Path);
}
