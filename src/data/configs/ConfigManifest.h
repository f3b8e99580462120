#pragma once

#include <string>
#include <vector>

class JsonMapper;

struct ConfigSetting {
    /// The name under which the table is bound as replaceable.
    std::string Type;
    /// A resource, without its extension. An empty one replaces nothing.
    std::string Path;

    void Map(JsonMapper& m);
};

/// The tables that one test group replaces.
struct ConfigCollection {
    std::string Name;
    std::vector<ConfigSetting> Settings;

    void Map(JsonMapper& m);
};

/// Every test group that this build knows.
struct ConfigManifest {
    std::vector<ConfigCollection> Manifests;

    const ConfigCollection* GetByName(std::string_view name) const;
    void Map(JsonMapper& m);
};
