/*
 * Pairs a path with the kind of place it points into, so that code holding one can tell a packed
 * resource from a file by the kind alone.
 */
#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <string_view>
#include <utility>

class JsonMapper;
class PersistentFolder;

NAMED_ENUM(ResourceType, None = 0, Resources, PersistantDataPath, Absolute);

/// Where a stored text lives.
struct KilnPath {
    ResourceType Type = ResourceType::None;
    /// A resource's path without extension, or a file's full path.
    std::string Path;

    static KilnPath Resources(std::string path) { return {ResourceType::Resources, std::move(path)}; }
    static KilnPath PersistantDataPath(const PersistentFolder& folder, std::string_view name);
    static KilnPath Absolute(std::string path) { return {ResourceType::Absolute, std::move(path)}; }
    static KilnPath Empty() { return {}; }

    // A default path has the kind `None`, which is neither file nor resource: it can be neither
    // read nor written.
    bool IsFile() const { return Type == ResourceType::PersistantDataPath || Type == ResourceType::Absolute; }

    bool operator==(const KilnPath&) const = default;
    void Map(JsonMapper& m);
};
