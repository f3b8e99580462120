/*
 * Parses XML with a line number in any error, prints nodes without indentation, replaces
 * substrings, and turns references between files into workspace paths.
 */
#include "authoring/packer/Xml.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <sstream>

namespace packer {

pugi::xml_document ParseXml(const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        Fail("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description());
    }
    return document;
}

std::string ToText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Resolve(const File& file, const std::string& reference) {
    // An absolute reference discards the folder: from a/b, "../c" gives a/c and "/c" gives c.
    return (std::filesystem::path("/") / file.Folder() / reference).lexically_normal().relative_path();
}

} // namespace packer
