#pragma once

#include "authoring/packer/File.h"

#include <pugixml.hpp>

namespace packer {

/// Fails with the line of the first error.
pugi::xml_document ParseXml(const std::string& text);
std::string ToText(const pugi::xml_node& node);
std::string Replaced(std::string text, const std::string& from, const std::string& to);
/// The workspace path of `reference` as written in `file`: relative to it, or from the root if it begins with '/'.
std::string Resolve(const File& file, const std::string& reference);

} // namespace packer
