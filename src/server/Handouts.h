#pragma once

#include "engine/json/Json.h"

#include <map>
#include <string>
#include <string_view>

class Resources;

namespace server {

/// What the server hands out: the JSON files of resources/server/, named without folder and extension.
class Handouts {
public:
    /// Reads them all, so that a malformed one fails the start.
    explicit Handouts(const Resources& resources);

    /// The file `name`, with `groups/<group>/name` merged over it for each of the A/B groups that has one.
    /// Null if there is no such file.
    Json Get(std::string_view name, const Json& groups = {}) const;
    /// For changing a file while the server runs.
    Json& Edit(const std::string& name) { return _files[name]; }

private:
    std::map<std::string, Json, std::less<>> _files;
};

} // namespace server
