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
    /// For changing a file while the server runs. The reference holds while the server does.
    Json& Edit(const std::string& name);

private:
    /// The shipped files as they were read, parsed again by each `Get`: parsed, they took ten times the room, for
    /// the life of the game.
    std::map<std::string, std::string, std::less<>> _texts;
    /// Those changed while the server runs, which stand in for their text.
    std::map<std::string, Json, std::less<>> _edited;
};

} // namespace server
