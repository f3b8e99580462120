#pragma once

#include "authoring/packer/File.h"

namespace packer {

/// A line `key = value` of a list.
struct Definition {
    std::string Key;
    std::string Value;
    /// "file:line", for error messages.
    std::string Place;
};

/// Reads a list. Empty lines and those that begin with # are skipped.
std::vector<Definition> ReadDefinitions(const File& file);

} // namespace packer
